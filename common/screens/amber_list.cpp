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
    if (sorted >= 0) col.cell_background = c == sorted ? theme::sorted_column : QColor(Qt::white);
    col.bold = c == sorted;
    col.header_colour = c == sorted ? theme::sorted_header : QColor(Qt::black);
    col.header_bold = c == sorted;
  }
  grid.horizontalHeader()->viewport()->update();
  grid.viewport()->update();
}

}  // namespace common
