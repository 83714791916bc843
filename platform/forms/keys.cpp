#include "platform/forms/keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace forms {

Key key_of(const QKeyEvent& e) {
  if (e.key() == Qt::Key_P && (e.modifiers() & Qt::ControlModifier)) return Key::ctrl_p;
  switch (e.key()) {
    case Qt::Key_Delete:
      return Key::del;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::enter;
    case Qt::Key_Insert:
      return Key::ins;
    case Qt::Key_Escape:
      return Key::esc;
    case Qt::Key_Tab:
      return Key::tab;
    case Qt::Key_Backtab:
      return Key::backtab;
    case Qt::Key_Up:
      return Key::up;
    case Qt::Key_Down:
      return Key::down;
    case Qt::Key_Left:
      return Key::left;
    case Qt::Key_Right:
      return Key::right;
    case Qt::Key_F2:
      return Key::f2;
    case Qt::Key_F3:
      return Key::f3;
    case Qt::Key_F4:
      return Key::f4;
    case Qt::Key_F5:
      return Key::f5;
    case Qt::Key_F6:
      return Key::f6;
    case Qt::Key_F11:
      return Key::f11;
    case Qt::Key_F12:
      return Key::f12;
    default:
      return Key::other;
  }
}

void stands_for_key(QAbstractButton& button) {
  button.setFocusPolicy(static_cast<Qt::FocusPolicy>(button.focusPolicy() & ~Qt::ClickFocus));
}

}  // namespace forms
