// Where a window opens: over the middle of the form it belongs to, and always whole on the screen,
// its title bar included, however small the screen or wherever that form stands.
#pragma once

class QWidget;

namespace common {

/// Moves the top-level `window` over the middle of `over`'s window (the screen's middle when
/// null), then into the screen's room where it would stand past an edge.
void place_over(QWidget& window, const QWidget* over);

}  // namespace common
