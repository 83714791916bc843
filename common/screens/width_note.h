// Ctrl+P in the first column of some lists: the developer's note of their column widths.
#pragma once

#include <string_view>

namespace forms {
class Grid;
class Kit;
}  // namespace forms

namespace common {

class Session;

/// Writes the widths of `grid`'s columns to REPORT1.DOC as grid 1 of `form` and shows them.
void show_width_note(forms::Kit& kit, const Session& session, const forms::Grid& grid, std::string_view form);

/// Writes the summary of the first `columns` widths itself to REPORT1.DOC, as the correction
/// list does, and shows it.
void show_width_summary(forms::Kit& kit, const Session& session, const forms::Grid& grid, int columns);

}  // namespace common
