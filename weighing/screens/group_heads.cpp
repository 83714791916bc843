#include "weighing/screens/group_heads.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/forms/grid.h"

namespace weighing {

GroupHeads::GroupHeads(forms::Grid& grid, std::vector<GroupHead> heads, QWidget* parent)
    : QWidget(parent), grid_(grid), heads_(std::move(heads)) {
  int rows = 0;
  for (const auto& h : heads_) rows = std::max(rows, h.row + 1);
  setFixedHeight(rows * row_height());
  QHeaderView* header = grid.horizontalHeader();
  connect(header, &QHeaderView::sectionResized, this, [this] { update(); });
  connect(header, &QHeaderView::geometriesChanged, this, [this] { update(); });
  connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

void GroupHeads::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QHeaderView* header = grid_.horizontalHeader();
  // Columns the grid puts before its own (the delete marks) shift every section.
  int shift = grid_.model() ? grid_.model()->columnCount() - grid_.column_count() : 0;
  int left = header->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
  QRect shown(left, 0, header->viewport()->width(), height());
  p.setClipRect(shown);
  for (const auto& h : heads_) {
    int x0 = header->sectionViewportPosition(h.first + shift);
    int x1 = header->sectionViewportPosition(h.last + shift) + header->sectionSize(h.last + shift);
    QRect r(left + x0, h.row * row_height(), x1 - x0 - 1, row_height() - 1);
    p.fillRect(r, palette().button());
    p.setPen(palette().mid().color());
    p.drawRect(r);
    p.setPen(palette().buttonText().color());
    // A run partly scrolled out keeps its caption in the part that shows.
    p.drawText(r.intersected(shown), Qt::AlignCenter, h.caption);
  }
}

QWidget* with_group_heads(forms::Grid& grid, std::vector<GroupHead> heads, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(new GroupHeads(grid, std::move(heads), box));
  l->addWidget(&grid, 1);
  return box;
}

}  // namespace weighing
