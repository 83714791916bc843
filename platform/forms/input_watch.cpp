#include "platform/forms/input_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

InputWatch::InputWatch() { QCoreApplication::instance()->installEventFilter(this); }
InputWatch::~InputWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputWatch::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      any_ = true;
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) esc_ = true;
      return true;
    case QEvent::MouseButtonPress:
      any_ = true;
      return true;
    case QEvent::Close:
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
        any_ = esc_ = true;
        e->ignore();
        return true;
      }
      return false;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

bool paint_and_watch_esc() {
  InputWatch watch;
  QCoreApplication::processEvents();
  return !watch.esc();
}

}  // namespace forms
