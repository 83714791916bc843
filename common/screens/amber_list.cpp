#include "common/screens/amber_list.h"

#include <QHeaderView>

#include "common/screens/theme.h"

namespace common {

void paint_amber_blue(forms::Grid& grid, std::function<store::RecNo()> current) {
  grid.set_row_colours({.background =
                            [current = std::move(current)](const store::Row& r) {
                              return r.recno() == current() ? theme::marked_row : theme::list_row;
                            },
                        .text = {}});
}

namespace {

/// Column `c` in the sorted look, or in the plain one of `bold` cells on `fill`; an invalid
/// `fill` leaves the rows' colours. The marked line stays amber across the whole list.
void look(forms::Grid& grid, int c, bool sorted, QColor fill, bool bold) {
  auto& col = grid.column(c);
  col.cell_background.reset();
  col.row_background = nullptr;
  if (sorted) fill = theme::sorted_column;
  if (fill.isValid())
    col.row_background = [&grid, fill](const store::Row& r) {
      const auto& rows = grid.row_colours().background;
      return rows && rows(r) == theme::marked_row ? QColor() : fill;
    };
  col.bold = sorted || bold;
  col.header_colour = sorted ? theme::sorted_header : QColor(Qt::black);
  col.header_bold = sorted;
}

void repaint(forms::Grid& grid) {
  grid.horizontalHeader()->viewport()->update();
  grid.viewport()->update();
}

}  // namespace

void mark_sorted(forms::Grid& grid, const std::vector<int>& sortable, int sorted) {
  QColor fill = sorted >= 0 ? QColor(Qt::white) : QColor();
  for (int c : sortable) look(grid, c, c == sorted, fill, false);
  repaint(grid);
}

void move_sort_mark(forms::Grid& grid, int previous, int sorted) {
  if (previous >= 0 && previous != sorted) look(grid, previous, false, Qt::white, true);
  look(grid, sorted, true, {}, true);
  repaint(grid);
}

}  // namespace common
