// A mouse event on a widget that has no signal for it (a label clicked, a box double-clicked).
#pragma once

#include <QEvent>
#include <functional>

class QWidget;

namespace forms {

/// Runs `work` whenever `widget` receives an event of `type`, which it then takes.
void on_mouse(QWidget* widget, QEvent::Type type, std::function<void()> work);

}  // namespace forms
