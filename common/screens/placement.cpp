/*
 * Works out the top-left corner that centres the window, then clamps it on both axes to the
 * screen's available area.
 */
#include "common/screens/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {

void place_over(QWidget& window, const QWidget* over) {
  QRect room = window.screen()->availableGeometry();
  QPoint centre = over ? over->window()->geometry().center() : room.center();
  QPoint at = centre - QPoint(window.width() / 2, window.height() / 2);
  constexpr int title_bar = 30;  // the window manager's, above the window's own top
  // std::clamp needs its upper bound not below the lower one; std::max sees to that, and a window
  // larger than the screen lands at the left or top edge.
  window.move(
      std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - window.width())),
      std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - window.height() - title_bar)));
}

}  // namespace common
