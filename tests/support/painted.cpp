#include "tests/support/painted.h"

#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>

namespace testing_support {

Painted painted(QLineEdit* box) {
  QImage shot = box->grab().toImage();
  QColor selection = box->palette().color(QPalette::Active, QPalette::Highlight);
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
  };
  Painted out;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) == selection) ++out.selected;
  QRect at = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();  // centred on the cursor
  // The box's own colour, on the side away from the cursor: a style sheet's colours are not in
  // its palette.
  int x_away = at.center().x() < shot.width() / 2 ? shot.width() - 4 : 3;
  QColor ground = shot.pixelColor(x_away, shot.height() / 2);
  int inked = 0;
  for (int y = std::max(at.top(), 0); y <= std::min(at.bottom(), shot.height() - 1); ++y) {
    bool line = false;
    for (int x = std::max(at.center().x() - 1, 0); x <= std::min(at.center().x() + 1, shot.width() - 1); ++x)
      line = line || !near(shot.pixelColor(x, y), ground);
    inked += line;
  }
  out.cursor = inked >= at.height() / 2;
  return out;
}

}  // namespace testing_support
