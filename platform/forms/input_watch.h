// Work that holds the form while the screen keeps painting: a long fill the operator may stop, a
// dialler waiting for a line, a notice shown for a moment. Meanwhile no other user action runs.
#pragma once

#include <QObject>

namespace forms {

/// While it lives, every key, click and input-method event is taken; only whether Esc or any key
/// or click came is kept. A window closed by the desktop meanwhile counts as Esc and stays open,
/// so the work can be wound up first.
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

/// Lets the screen paint what is pending, with all input held back; false once Esc was pressed.
bool paint_and_watch_esc();

}  // namespace forms
