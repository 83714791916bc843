/*
 * Handles the events pending now, with an application-wide filter installed for that one call. Esc
 * is remembered only within the call, so long work must call this repeatedly and stop at the first
 * false.
 */
#include "platform/forms/esc_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace forms {

namespace {

/// Holds back every key and click while it lives, noting Esc.
class EscWatch : public QObject {
 public:
  EscWatch() { QCoreApplication::instance()->installEventFilter(this); }
  ~EscWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool pressed = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        // Or-ing keeps an Esc noted when another key follows it in the same pass.
        pressed |= static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

bool paint_and_watch_esc() {
  EscWatch watch;
  QCoreApplication::processEvents();
  return !watch.pressed;
}

}  // namespace forms
