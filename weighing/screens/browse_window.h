// The tool's browse windows: chosen fields of a table in a grid under a title, typed straight
// into the file and closed by Esc; and waiting, with the event loop running, until a window that
// a run or a lookup depends on is closed.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/store/row.h"

namespace store {
class Cursor;
}

namespace weighing {

struct BrowseRows {
  bool add = false;     ///< Down on the last row appends a copy of it
  bool remove = false;  ///< rows can be marked deleted
};

/// Opens the browse on `cursor`, disabling `owner` until Esc or its close box ends it; `closed`
/// gets the record the grid stood on (0 for none) as it closes.
forms::Form* open_browse(forms::Kit& kit, forms::Form* owner, store::Cursor& cursor, const QString& title,
                         std::vector<forms::Column> columns, BrowseRows rows = {},
                         std::function<void(store::RecNo)> closed = {});

/// Down on the last row of `grid` appends the record `add` makes, and the cursor goes there.
/// Each column's own key handler comes first.
void add_on_down(forms::Grid& grid, const std::function<store::RecNo()>& add);

/// The shown widths of a grid's columns, in pixels, in column order.
std::vector<int> shown_widths(const forms::Grid& grid);

/// The developer's note of a grid's columns: each one's number in two places, `between` and its
/// width in pixels in four, a line each. The import's note puts " : " between; the invoice list's
/// total box puts the two side by side.
std::string column_widths(const forms::Grid& grid, std::string_view between);

/// Returns once `form` has closed; screen, timer and port events go on meanwhile.
void wait_closed(forms::Form* form);

}  // namespace weighing
