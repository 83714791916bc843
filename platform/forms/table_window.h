// The editable table window: every field of a table in a grid, typed straight into the file.
#pragma once

#include <QString>
#include <functional>

namespace store {
class Cursor;
}

namespace forms {

class Form;
class Kit;

/// Opens a window on `cursor`'s table, disabling `owner` meanwhile; `closed` runs when the
/// operator closes it, by its close box or Esc. The window is not modal for ports and timers:
/// they go on.
Form* open_table_window(Kit& kit, Form* owner, store::Cursor& cursor, const QString& title,
                        std::function<void()> closed = {});

}  // namespace forms
