// The keys the screens give a meaning to, and the buttons that stand for them.
#pragma once

#include <Qt>

class QAbstractButton;
class QKeyEvent;

namespace forms {

enum class Key {
  other,
  del,
  enter,
  ins,
  esc,
  tab,
  backtab,
  up,
  down,
  left,
  right,
  f2,
  f3,
  f4,
  f5,
  f6,
  f11,
  f12,
  ctrl_p  ///< the developer's aid of some lists
};

Key key_of(const QKeyEvent& event);
inline bool is_arrow(Key k) { return k == Key::up || k == Key::down || k == Key::left || k == Key::right; }

/// Makes `button` stand for a key ("1 호기 입력(F5)", "추가(Ins)"): a click does what the key does
/// where the keyboard is. The click leaves the keyboard in its cell, so that cell is not left and
/// a number waiting in it is not entered, as the key would not; Tab reaches the button as before.
/// Any other button takes the keyboard when clicked and so stores the cell it comes from first (a
/// confirm, a choice, a quit).
void stands_for_key(QAbstractButton& button);

}  // namespace forms
