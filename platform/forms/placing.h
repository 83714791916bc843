// Where a window goes on the desktop: never larger than the screen's free room, its title bar
// included, so that a screen no larger than the window (1020 × 715 itself) still shows its bottom
// row and its edges.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace forms {

/// What a desktop's title bar and borders take, at most.
inline constexpr int title_bar = 40;
inline constexpr int side_borders = 10;

/// The room on the screen of `near` (the primary screen without one) for a window placed by its
/// frame's corner and sized by its inside: the screen's free area less a title bar at the bottom
/// and the frame's borders at the side.
QRect window_room(const QWidget* near = nullptr);

/// Shrinks `window` to the room where it is larger, and centres it on `centre`, kept inside.
void place_within_screen(QWidget& window, QPoint centre);

/// Places `window` within the screen over the middle of `over`'s window (of the room without one).
void place_over(QWidget& window, const QWidget* over);

}  // namespace forms
