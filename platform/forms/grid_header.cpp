#include "platform/forms/grid_header.h"

#include <QPainter>

namespace forms {

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int section) const {
  QVariant colour = model() ? model()->headerData(section, orientation(), Qt::BackgroundRole) : QVariant();
  if (!colour.canConvert<QColor>()) return QHeaderView::paintSection(painter, rect, section);
  painter->save();
  painter->fillRect(rect, colour.value<QColor>());
  painter->setPen(QColor(0x80, 0x80, 0x80));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  QVariant fg = model()->headerData(section, orientation(), Qt::ForegroundRole);
  painter->setPen(fg.canConvert<QColor>() ? fg.value<QColor>() : QColor(Qt::black));
  QVariant font = model()->headerData(section, orientation(), Qt::FontRole);
  if (font.canConvert<QFont>()) painter->setFont(font.value<QFont>());
  painter->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignCenter,
                    model()->headerData(section, orientation(), Qt::DisplayRole).toString());
  painter->restore();
}

}  // namespace forms
