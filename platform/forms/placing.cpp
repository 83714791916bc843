/*
 * Fits a window into the free area of a screen by shrinking it, centring it and then pushing it
 * back inside. With no screen to measure, the room is empty and the window is only centred, at its
 * own size.
 */
#include "platform/forms/placing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace forms {

QRect window_room(const QWidget* near) {
  QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  return screen->availableGeometry().adjusted(0, 0, -side_borders, -title_bar);
}

void place_within_screen(QWidget& window, QPoint centre) {
  QRect room = window_room(window.parentWidget() ? window.parentWidget() : &window);
  QRect place(QPoint(), window.size());
  if (!room.isEmpty()) place.setSize(place.size().boundedTo(room.size()));
  place.moveCenter(centre);
  if (!room.isEmpty()) {
    // QRect::right() is left + width - 1, hence the + 1: in a room from 0 to 1909 a window 1020
    // wide may start at 890 at most. The shrinking above keeps each upper bound from falling below
    // its lower one, which std::clamp requires.
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
  }
  window.resize(place.size());
  window.move(place.topLeft());
}

void place_over(QWidget& window, const QWidget* over) {
  place_within_screen(window, over ? over->window()->geometry().center() : window_room(&window).center());
}

}  // namespace forms
