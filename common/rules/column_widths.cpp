#include "common/rules/column_widths.h"

#include <fmt/format.h>

#include "platform/store/save.h"

namespace common {

std::string width_summary(const std::vector<int>& widths) {
  std::string summary;
  for (std::size_t k = 0; k < widths.size(); ++k) summary += fmt::format("{:2} : {:4}\r", k + 1, widths[k]);
  return summary;
}

std::string write_column_widths(const std::filesystem::path& file, std::string_view form, int grid,
                                const std::vector<int>& widths) {
  constexpr std::size_t line_bytes = 37;
  std::string note;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // A long view name would push the width past the line's last byte: the blanks go first, and
    // the width is never cut.
    std::string line = fmt::format(" {}.Grid{}.Column{}.Width = {:4} \r", form, grid, k + 1, widths[k]);
    if (line.size() > line_bytes)
      line = fmt::format(" {}.Grid{}.Column{}.Width={:4}\r", form, grid, k + 1, widths[k]);
    note += line;
  }
  store::replace_file(file, note);
  return width_summary(widths);
}

}  // namespace common
