/*
 * Draws a telephone in code and packs it at three sizes into an icon.
 */
#include "phonebook/screens/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace phonebook {

QPixmap telephone_picture(int size) {
  QPixmap p(size, size);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The shapes are laid out on a 64 by 64 square; at size 32 the factor is 0.5 and the 2-unit pen
  // draws 1 pixel wide.
  g.scale(size / 64.0, size / 64.0);
  g.setPen(QPen(QColor(20, 40, 70), 2));
  g.setBrush(QColor(52, 92, 140));
  g.drawRoundedRect(QRectF(10, 30, 44, 26), 6, 6);  // the set
  QPainterPath handset;
  handset.moveTo(6, 22);
  handset.cubicTo(14, 8, 50, 8, 58, 22);
  handset.lineTo(50, 28);
  handset.cubicTo(44, 20, 20, 20, 14, 28);
  handset.closeSubpath();
  g.setBrush(QColor(30, 60, 100));
  g.drawPath(handset);
  g.setBrush(QColor(235, 240, 246));
  // Two rows of three keys, with centres at x 22, 32, 42 and y 38, 47.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) g.drawEllipse(QPointF(22 + col * 10, 38 + row * 9), 3, 3);
  return p;
}

QIcon telephone_icon() {
  QIcon icon;
  for (int s : {16, 32, 64}) icon.addPixmap(telephone_picture(s));
  return icon;
}

}  // namespace phonebook
