// Waiting while the window keeps painting: the dialler's wait for a busy line and the notices
// that hold the form for a moment. Meanwhile no other user action runs: every key and click is
// taken, and only whether Esc or any key came is kept. A window closed by the desktop meanwhile
// counts as Esc and stays open.
#pragma once

#include <QObject>
#include <QString>

#include "phonebook/rules/modem.h"

class QWidget;

namespace phonebook {

class InputWatch : public QObject {
 public:
  InputWatch();
  ~InputWatch() override;
  bool esc() const { return esc_; }
  bool any() const { return any_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool esc_ = false;
  bool any_ = false;
};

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
  InputWatch watch_;
};

}  // namespace phonebook
