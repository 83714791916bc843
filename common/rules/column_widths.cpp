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
  std::string note;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    // A blank, the statement and a blank: 37 bytes at most for the nine columns of a view named
    // in nine letters, the longest the note is asked for.
    std::string line = fmt::format(" {}.Grid{}.Column{}.Width={:4} \r", form, grid, k + 1, widths[k]);
    note += line;
  }
  store::replace_file(file, note);
  return width_summary(widths);
}

}  // namespace common
