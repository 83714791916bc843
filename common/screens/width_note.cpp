#include "common/screens/width_note.h"

#include <vector>

#include "common/rules/column_widths.h"
#include "common/rules/session.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"

namespace common {

void show_width_note(forms::Kit& kit, const Session& session, const forms::Grid& grid,
                     std::string_view form) {
  std::vector<int> widths;
  widths.reserve(grid.column_count());
  for (int c = 0; c < grid.column_count(); ++c) widths.push_back(grid.columnWidth(c));
  std::string summary = write_column_widths(session.local("REPORT1.DOC"), form, 1, widths);
  kit.op().tell(summary, "", host::Icon::none);
}

}  // namespace common
