// The lists of both programs whose current line stands amber among blue lines, and whose
// sortable columns show which of them orders the list: one look for the trucks of the day, the
// ticket views and the water-truck roster.
#pragma once

#include <functional>
#include <vector>

#include "platform/forms/grid.h"

namespace common {

/// Paints the line of record `current()` amber and every other line blue.
void paint_amber_blue(forms::Grid& grid, std::function<store::RecNo()> current);
/// Column `sorted` of `sortable` gets yellow bold cells under a red bold caption; the others
/// white cells under a black caption; the marked line stays amber in them. With `sorted` -1 none
/// is marked and the rows' colours show.
void mark_sorted(forms::Grid& grid, const std::vector<int>& sortable, int sorted);
/// For a list of bold cells that remembers only the column it was last ordered by: `sorted` is
/// marked, `previous` goes back to white cells under a black caption, and the columns never
/// sorted by keep the rows' colours.
void move_sort_mark(forms::Grid& grid, int previous, int sorted);

}  // namespace common
