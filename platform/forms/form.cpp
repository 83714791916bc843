/*
 * Ties a window to its owner and turns Qt's focus, key and close events into handlers run through
 * the gate. An opened child locks its owner, and closing or destroying the child unlocks it.
 * Watched controls report through eventFilter, which keeps the last key for the leave handlers;
 * keys that no control accepts reach event.
 */
#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/forms/kit.h"

namespace forms {
namespace {
bool window_reason(Qt::FocusReason r) {
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}
}  // namespace

Form::Form(Kit& kit, const QString& name, QWidget* parent) : QWidget(parent), kit_(kit) {
  setObjectName(name);
}

Form::~Form() {
  // Unlocks the owner when the form is destroyed without closing; after a close owner_ is already
  // null.
  if (owner_) owner_->set_input_enabled(true);
}

void Form::set_input_enabled(bool enabled) { input_enabled_ = enabled; }

void Form::open_child(Form* child, Form* owner) {
  child->owner_ = owner;
  if (owner) {
    owner->set_input_enabled(false);
    owner->waiting_for_ = child;
  }
  child->show();
  child->raise();
  child->activateWindow();
}

void Form::watch(QWidget* control) { control->installEventFilter(this); }

void Form::on_enter(QWidget* control, std::function<void()> handler) {
  enter_[control].push_back(std::move(handler));
  watch(control);
}

void Form::on_leave(QWidget* control, std::function<void(Key)> handler) {
  leave_[control].push_back(std::move(handler));
  watch(control);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::KeyPress:
      last_key_ = key_of(*static_cast<QKeyEvent*>(e));
      break;
    case QEvent::FocusIn:
      if (!window_reason(static_cast<QFocusEvent*>(e)->reason())) {
        last_key_ = Key::other;
        if (auto it = enter_.find(w); it != enter_.end())
          for (const auto& h : it->second) kit_.gate().run(h);
      }
      break;
    case QEvent::FocusOut:
      if (!window_reason(static_cast<QFocusEvent*>(e)->reason())) {
        // Taken and reset before the handlers run, since a handler may move the focus and come
        // back here. Tab pressed in a control gives its handlers Key::tab; a later mouse move of
        // the focus gives Key::other.
        Key last = last_key_;
        last_key_ = Key::other;
        if (auto it = leave_.find(w); it != leave_.end())
          for (const auto& h : it->second) kit_.gate().run([&] { h(last); });
      }
      break;
    case QEvent::Destroy:
      // The maps are keyed by bare pointers: a new control at the same address would otherwise
      // inherit these handlers.
      enter_.erase(w);
      leave_.erase(w);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, e);
}

bool Form::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !input_enabled_ && waiting_for_) {
    waiting_for_->raise();  // the keyboard stays with the form this one waits for
    waiting_for_->activateWindow();
  }
  if (e->type() == QEvent::KeyPress) {
    Key k = key_of(*static_cast<QKeyEvent*>(e));
    if (k == Key::enter) {  // Enter in a box that did not use it stores and moves on
      focusNextChild();
      return true;
    }
    if (k == Key::esc && close_on_esc_) {
      close();
      return true;
    }
  }
  return QWidget::event(e);
}

bool Form::has_close_box() const {
  Qt::WindowFlags f = windowFlags();
  if (f & Qt::FramelessWindowHint) return false;
  // Without the customize hint Qt supplies the close button itself; with it, only an explicit
  // close hint gives one.
  return (f & Qt::WindowCloseButtonHint) || !(f & Qt::CustomizeWindowHint);
}

void Form::set_quit_button(QAbstractButton* button) { quit_button_ = button; }

void Form::request_close() {
  if (!input_enabled_ || !quit_button_ || !quit_button_->isEnabled()) return;
  // The button takes the focus first, as a click does, so the cell being typed into is stored.
  quit_button_->setFocus(Qt::MouseFocusReason);
  quit_button_->click();
}

void Form::closeEvent(QCloseEvent* e) {
  // Only closes from the window system are spontaneous; close() called in code goes through even
  // while input is disabled.
  if (e->spontaneous() && (!has_close_box() || !input_enabled_)) {
    e->ignore();
    // Not within the desktop's close, which a close() from the button would join and lose.
    QTimer::singleShot(0, this, [self = QPointer<Form>(this)] {
      if (self) self->request_close();
    });
    return;
  }
  if (on_close) kit_.gate().run(on_close);
  if (owner_) {
    owner_->set_input_enabled(true);
    owner_->waiting_for_ = nullptr;
    owner_->activateWindow();
    // Cleared so that the destructor does not unlock the owner again, when it may already wait for
    // another form.
    owner_ = nullptr;
  }
  QWidget::closeEvent(e);
}

void wait_closed(QWidget* window) {
  if (!window) return;
  QEventLoop loop;
  // Waits for destruction, not closing: a window that is only hidden keeps the loop running.
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace forms
