#include "weighing/screens/browse_window.h"

#include <fmt/format.h>

#include <QEventLoop>
#include <QHeaderView>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/forms/kit.h"
#include "platform/forms/placing.h"
#include "platform/store/workspace.h"

namespace weighing {
namespace {

class Browse : public forms::Form {
 public:
  Browse(forms::Kit& kit, store::Cursor& cursor) : forms::Form(kit, "browse"), source_(cursor) {
    close_on_esc(true);
  }
  forms::CursorSource& source() { return source_; }

 private:
  forms::CursorSource source_;
};

}  // namespace

void add_on_down(forms::Grid& grid, const std::function<store::RecNo()>& add) {
  for (int k = 0; k < grid.column_count(); ++k)
    grid.column(k).on_key = [&grid, add, own = grid.column(k).on_key](forms::Key key) {
      if (own && own(key)) return true;
      const forms::GridSource& rows = *grid.source();
      if (key != forms::Key::down || rows.empty() || grid.current_recno() != rows.recno(rows.size() - 1))
        return false;
      int column = std::max(grid.current_column(), 0);
      store::RecNo added = add();
      grid.refresh();
      grid.go(added, column);
      return true;
    };
}

forms::Form* open_browse(forms::Kit& kit, forms::Form* owner, store::Cursor& cursor, const QString& title,
                         std::vector<forms::Column> columns, BrowseRows rows,
                         std::function<void(store::RecNo)> closed) {
  auto* form = new Browse(kit, cursor);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle(title);
  auto* grid = new forms::Grid(kit.gate(), form);
  grid->setObjectName("Grid1");
  grid->verticalHeader()->setDefaultSectionSize(22);
  int width = 40;
  for (const auto& c : columns) width += c.width;
  grid->set_columns(std::move(columns));
  grid->set_source(&form->source());
  grid->show_delete_marks(rows.remove);
  if (rows.add)  // a new row starts as a copy of the one the cursor was on
    add_on_down(
        *grid, [grid, &cursor] { return cursor.table().append(cursor.table().read(grid->current_recno())); });
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(grid);
  int height = std::clamp(70 + 22 * static_cast<int>(cursor.rows().size()), 110, 520);
  // A browse wider than the screen scrolls its columns; it never reaches past the screen's edges.
  form->resize(std::max(width, 360), height);
  forms::place_over(*form, owner);
  if (closed) form->on_close = [grid, closed = std::move(closed)] { closed(grid->current_recno()); };
  form->open_child(form, owner);
  const auto& shown = form->source().rows();
  grid->go(shown.empty() ? 0 : (cursor.recno() ? cursor.recno() : shown.front().recno()), 0);
  return form;
}

std::vector<int> shown_widths(const forms::Grid& grid) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(grid.column_count()));
  int marks = grid.model()->columnCount() - grid.column_count();
  for (int c = 0; c < grid.column_count(); ++c) out.push_back(grid.columnWidth(c + marks));
  return out;
}

std::string column_widths(const forms::Grid& grid, std::string_view between) {
  std::string out;
  auto widths = shown_widths(grid);
  for (std::size_t c = 0; c < widths.size(); ++c)
    out += fmt::format("{:>2}{}{:>4}\n", c + 1, between, widths[c]);
  return out;
}

void wait_closed(forms::Form* form) {
  QPointer<forms::Form> open(form);
  if (!open) return;
  QEventLoop loop;
  QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace weighing
