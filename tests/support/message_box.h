// Answering the message boxes a screen opens while a test drives it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace testing_support {

/// Answers the next message box with `yes` (its default button) or its other button, and keeps
/// its text in `text` when given; it looks for the box until one opens.
void answer_next_box(std::string* text = nullptr, bool yes = true);

/// The control that has the keyboard, once the window manager gave it back after a box closed;
/// null when none has it within five seconds.
QWidget* keyboard_widget();

/// Answers every message box that opens while it lives with its default button, and keeps their
/// texts: a test that expects none reads them at its end.
class BoxWatch {
 public:
  BoxWatch();
  ~BoxWatch();
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  std::unique_ptr<QTimer> timer_;
  std::vector<std::string> texts_;
};

}  // namespace testing_support
