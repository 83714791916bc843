/*
 * Builds a grid window over a caller's cursor, with one column for each field of the table's
 * schema. The cursor feeds a source made here, which the grid reads from and which is deleted when
 * the window closes. The cursor therefore has to outlive the window.
 */
#include "platform/forms/table_window.h"

#include <QVBoxLayout>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"

namespace forms {

Form* open_table_window(Kit& kit, Form* owner, store::Cursor& cursor, const QString& title,
                        std::function<void()> closed) {
  auto* form = new Form(kit, "browse");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(title);
  form->close_on_esc(true);
  auto* source = new CursorSource(cursor);
  auto* grid = new Grid(kit.gate(), form);
  grid->setObjectName("Grid1");
  std::vector<Column> columns;
  for (const auto& f : cursor.table().schema()->fields()) {
    bool number = f.type == store::Type::number || f.type == store::Type::floating;
    // The mask spends the field's width on digits and the point: width 8 with 2 decimals gives
    // "99999.99", and width 5 without decimals gives "99999".
    QString mask = number ? QString(f.length - (f.decimals ? f.decimals + 1 : 0), '9') +
                                (f.decimals ? "." + QString(f.decimals, '9') : QString())
                          : QString();
    // Fields of other types, such as dates, are shown but cannot be typed into.
    bool typed = f.type == store::Type::text || number;
    // Width 10 gives 106 pixels; width 3 would give 43 and is raised to 48, and width 30 would
    // give 286 and is cut to 260.
    columns.push_back({.caption = QString::fromStdString(f.name),
                       .field = QString::fromStdString(f.name),
                       .mask = mask,
                       .width = std::clamp(f.length * 9 + 16, 48, 260),
                       .editable = typed});
  }
  grid->set_columns(std::move(columns));
  grid->set_source(source);
  grid->show_delete_marks(true);
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(grid);
  form->resize(900, 520);
  form->on_close = [source, closed = std::move(closed)] {
    // The source goes before `closed` runs, so it no longer refers to the cursor when the caller
    // takes over.
    delete source;
    if (closed) closed();
  };
  form->open_child(form, owner);
  // An empty table has no first row to ask for a record number, so 0 is passed instead.
  grid->go(grid->source()->empty() ? 0 : grid->source()->recno(0), 0);
  return form;
}

}  // namespace forms
