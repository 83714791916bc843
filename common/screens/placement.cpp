#include "common/screens/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {

void place_on_screen(QWidget& form, QPoint centre, int top) {
  QRect room = form.screen()->availableGeometry();
  auto within = [](int at, int low, int high) { return std::clamp(at, low, std::max(low, high)); };
  form.move(within(centre.x() - form.width() / 2, room.left(), room.right() + 1 - form.width()),
            within(top, room.top(), room.bottom() + 1 - form.height()));
}

void centre_over(QWidget& form, const QWidget* over) {
  QRect under = over ? over->window()->geometry() : form.screen()->availableGeometry();
  place_on_screen(form, under.center(), under.center().y() - form.height() / 2);
}

}  // namespace common
