/*
 * Runs a function in place of a widget's own handling of one type of event, through an event
 * filter that is the widget's child and so is deleted with it.
 */
#include "platform/forms/mouse_hook.h"

#include <QWidget>

namespace forms {
namespace {

class MouseHook : public QObject {
 public:
  MouseHook(QWidget* widget, QEvent::Type type, std::function<void()> work)
      : QObject(widget), type_(type), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != type_) return false;
    work_();
    // The event stops here, so neither the widget nor a filter installed on it earlier sees it.
    return true;
  }

 private:
  QEvent::Type type_;
  std::function<void()> work_;
};

}  // namespace

void on_mouse(QWidget* widget, QEvent::Type type, std::function<void()> work) {
  new MouseHook(widget, type, std::move(work));
}

}  // namespace forms
