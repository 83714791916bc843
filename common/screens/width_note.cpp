#include "common/screens/width_note.h"

#include <vector>

#include "common/rules/column_widths.h"
#include "common/rules/session.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/store/save.h"

namespace common {

namespace {
std::vector<int> widths_of(const forms::Grid& grid, int columns) {
  std::vector<int> widths;
  widths.reserve(columns);
  for (int c = 0; c < columns; ++c) widths.push_back(grid.columnWidth(c));
  return widths;
}
}  // namespace

void show_width_note(forms::Kit& kit, const Session& session, const forms::Grid& grid,
                     std::string_view form) {
  std::string summary =
      write_column_widths(session.local("REPORT1.DOC"), form, 1, widths_of(grid, grid.column_count()));
  kit.op().tell(summary, "", host::Icon::none);
}

void show_width_summary(forms::Kit& kit, const Session& session, const forms::Grid& grid, int columns) {
  std::string summary = width_summary(widths_of(grid, std::min(columns, grid.column_count())));
  store::replace_file(session.local("REPORT1.DOC"), summary);
  kit.op().tell(summary, "", host::Icon::none);
}

}  // namespace common
