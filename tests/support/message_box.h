// Answering the message boxes a screen opens while a test drives it.
#pragma once

#include <string>

class QWidget;

namespace testing_support {

/// Answers the next message box with `yes` (its default button) or its other button, and keeps
/// its text in `text` when given; it looks for the box until one opens.
void answer_next_box(std::string* text = nullptr, bool yes = true);

/// The control that has the keyboard, once the window manager gave it back after a box closed;
/// null when none has it within five seconds.
QWidget* keyboard_widget();

}  // namespace testing_support
