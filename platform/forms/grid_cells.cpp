#include "platform/forms/grid_cells.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace forms {

CellText fit_in_cell(const QFont& font, const QString& text, int width) {
  constexpr int margin = 3;     // as the style leaves beside an item's text
  QFontMetricsF metrics(font);  // to the fraction of a pixel, as the cut is decided
  int spare = static_cast<int>(std::floor((width - metrics.horizontalAdvance(text)) / 2));
  int room = std::clamp(spare, least_cell_margin, margin);
  return {metrics.elidedText(text, Qt::ElideRight, width - 2 * room), room};
}

const GridCells::Shown& GridCells::laid_out(const QPainter& painter, const QString& text, int width) const {
  constexpr qsizetype kept = 20'000;  // a few hundred pages of a list
  QString key = QString::number(width) + QChar(painter.font().bold() ? 'b' : 'n') + text;
  auto it = laid_out_.constFind(key);
  if (it != laid_out_.cend()) return *it;
  if (laid_out_.size() >= kept) laid_out_.clear();
  CellText fitted = fit_in_cell(painter.font(), text, width);
  QStaticText shown(fitted.text);
  shown.setTextFormat(Qt::PlainText);
  shown.prepare(QTransform(), painter.font());
  return *laid_out_.insert(key, {shown, fitted.margin});
}

QVariantList GridCells::look(const QModelIndex& index) {
  return {index.data(Qt::DisplayRole), index.data(Qt::BackgroundRole), index.data(Qt::FontRole),
          index.data(Qt::ForegroundRole)};
}

bool GridCells::painted_as_now(const QModelIndex& index) const {
  auto it = painted_.constFind({index.row(), index.column()});
  return it != painted_.cend() && *it == look(index);
}

void GridCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
  constexpr qsizetype remembered = 5'000;  // a few pages of cells; one forgotten is painted again
  if (painted_.size() >= remembered) painted_.clear();
  const QVariantList& shows = *painted_.insert({index.row(), index.column()}, look(index));
  const QVariant &back = shows[1], &font = shows[2], &pen = shows[3];
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  } else if (back.canConvert<QBrush>()) {
    painter->fillRect(option.rect, back.value<QBrush>());
  }
  QString text = shows[0].toString();
  if (text.isEmpty()) return;
  painter->save();
  painter->setFont(font.canConvert<QFont>() ? font.value<QFont>() : option.font);
  painter->setPen(selected                   ? option.palette.color(group, QPalette::HighlightedText)
                  : pen.canConvert<QColor>() ? pen.value<QColor>()
                                             : option.palette.color(group, QPalette::Text));
  QVariant align = index.data(Qt::TextAlignmentRole);
  auto flags = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
  const Shown& fitted = laid_out(*painter, text, option.rect.width());
  const QStaticText& shown = fitted.text;
  QRect room = option.rect.adjusted(fitted.margin, 0, -fitted.margin, 0);
  QSizeF size = shown.size();
  qreal x = flags & Qt::AlignRight     ? room.right() + 1 - size.width()
            : flags & Qt::AlignHCenter ? room.left() + (room.width() - size.width()) / 2
                                       : room.left();
  qreal y = flags & Qt::AlignTop      ? room.top()
            : flags & Qt::AlignBottom ? room.bottom() + 1 - size.height()
                                      : room.top() + (room.height() - size.height()) / 2;
  painter->setClipRect(option.rect, Qt::IntersectClip);
  painter->drawStaticText(QPointF(x, y), shown);
  painter->restore();
}

}  // namespace forms
