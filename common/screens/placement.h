// Where a form of the shared screens opens: over the window it belongs to, and always whole on
// the screen, so that no caption, column or button of it lies beyond the edge.
#pragma once

#include <QRect>

class QWidget;

namespace common {

/// Moves `form` so that its centre is at `centre` (across) and its top at `top`, then into the
/// screen's room wherever it would stick out.
void place_on_screen(QWidget& form, QPoint centre, int top);
/// Centres `form` over `over`, or over the screen when there is nothing to stand over.
void centre_over(QWidget& form, const QWidget* over);

}  // namespace common
