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

void mark_sorted(forms::Grid& grid, const std::vector<int>& sortable, int sorted) {
  for (int c : sortable) {
    auto& col = grid.column(c);
    col.cell_background.reset();
    col.row_background = nullptr;
    if (sorted >= 0) {
      QColor fill = c == sorted ? theme::sorted_column : QColor(Qt::white);
      // The marked line stays amber across the whole list, its ordering columns too.
      col.row_background = [&grid, fill](const store::Row& r) {
        const auto& rows = grid.row_colours().background;
        return rows && rows(r) == theme::marked_row ? QColor() : fill;
      };
    }
    col.bold = c == sorted;
    col.header_colour = c == sorted ? theme::sorted_header : QColor(Qt::black);
    col.header_bold = c == sorted;
  }
  grid.horizontalHeader()->viewport()->update();
  grid.viewport()->update();
}

}  // namespace common
