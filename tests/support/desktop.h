// What the desktop does to a test's windows, through the window manager as an operator's keys.
#pragma once

class QWidget;

namespace testing_support {

/// Activates `window` and presses Alt+F4 on it, the window manager's close; returns once the
/// program has handled what followed.
void alt_f4(QWidget* window);

}  // namespace testing_support
