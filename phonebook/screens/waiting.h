// Waiting while the window keeps painting: the dialler's wait for a busy line and the notices
// that hold the form for a moment, every user action held back meanwhile (`forms::InputWatch`).
#pragma once

#include <QString>

#include "phonebook/rules/modem.h"
#include "platform/forms/input_watch.h"

class QWidget;

namespace phonebook {

/// Runs the event loop for `ms`: the screen paints and the serial port is read.
void let_pass(int ms);

/// Shows `text` over `over` for `seconds`; keys and clicks meanwhile are taken and ignored.
void hold_notice(QWidget* over, const QString& text, double seconds);
/// Shows `text` over `over` until a key or a click, at most `seconds`.
void wait_notice(QWidget* over, const QString& text, double seconds);

/// Shows `text` in a small window of its own over the middle of `over`, for `seconds` or until it
/// is clicked: the phone book can close under it and the program ends when the note goes.
void parting_note(QWidget* over, const QString& text, double seconds = 2.0);

/// The dialler's pacer: a few milliseconds of painting, Esc watched.
class WatchPacer final : public Pacer {
 public:
  bool moment() override;

 private:
  forms::InputWatch watch_;
};

}  // namespace phonebook
