// The keys the screens give a meaning to.
#pragma once

#include <Qt>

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

}  // namespace forms
