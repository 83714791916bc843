/*
 * Kit installs itself as an event filter on the whole application, so input passes it before it
 * reaches a widget: it lets waiting input-method calls run, drops stray commits, notes which
 * widget a key or click went to, and swallows input under a disabled form. The gate gets two
 * callbacks, one that shows the error dialog and one, locate(), that fills the gaps of a place
 * from that note. WindowOperator puts its boxes over active_window() and reads its Kit's
 * file_names and message_line at each call, so both may be set or changed after construction.
 */
#include "platform/forms/kit.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/error_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/keys_after_clicks.h"
#include "platform/forms/message_box.h"
#include "platform/forms/place_words.h"
#include "platform/text/failure.h"

namespace forms {

// A modal window goes first, since it blocks the windows under it. The result is null when no
// window of the program is active, and a box then has no parent.
QWidget* active_window() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  return w;
}

QString WindowOperator::named(const std::string& text) const {
  return QString::fromStdString(kit_.file_names ? kit_.file_names(text) : text);
}

bool WindowOperator::ask(const std::string& text, const std::string& title, host::Icon icon) {
  return ask_yes_no(active_window(), named(text), QString::fromStdString(title), icon);
}

bool WindowOperator::ask_default_no(const std::string& text, const std::string& title, host::Icon icon) {
  return ask_yes_no(active_window(), named(text), QString::fromStdString(title), icon, false);
}

void WindowOperator::tell(const std::string& text, const std::string& title, host::Icon icon) {
  tell_ok(active_window(), named(text), QString::fromStdString(title), icon);
}

host::Choice WindowOperator::choose(const std::string& text, const std::string& title) {
  return ask_abort_retry_ignore(active_window(), named(text), QString::fromStdString(title));
}

void WindowOperator::message_line(const std::string& text) {
  if (kit_.message_line) kit_.message_line(QString::fromStdString(text));
}

void WindowOperator::pause(double seconds) {
  // The screen keeps painting; keys and clicks wait, and so do port and timer events, which the
  // gate holds back while the pausing handler runs.
  QEventLoop loop;
  // Fractions of a millisecond are cut: 1.5 seconds gives 1500. The timer must be set before
  // exec(), which returns only once quit() has run.
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The application object must exist before a Kit and outlive it, as both constructor and
// destructor use qApp. The gate's callback looks at file_names when a failure is shown, not here,
// where it is still empty.
Kit::Kit(QString program, std::function<void()> quit, host::Icon error_icon)
    : program_(std::move(program)),
      quit_(std::move(quit)),
      gate_([this, error_icon](const text::Failure& f, const Place& place) {
        text::Failure named(f.fault(), file_names ? file_names(f.what()) : f.what(), f.where());
        show_error(active_window(), named, place, program_, quit_, error_icon);
      }),
      operator_(*this),
      keys_after_clicks_(std::make_unique<KeysAfterClicks>()) {
  gate_.locate = [this](Place given) { return locate(std::move(given)); };
  qApp->installEventFilter(this);
  // With a plain QApplication the cast gives null, and the gate is reached only through gate().
  if (auto* app = qobject_cast<Application*>(qApp)) app->set_gate(&gate_);
}

Kit::~Kit() {
  qApp->removeEventFilter(this);
  // The application's gate is cleared only while it is still this one, so a gate set by someone
  // else since then stays.
  if (auto* app = qobject_cast<Application*>(qApp); app && app->gate() == &gate_) app->set_gate(nullptr);
}

// What the caller has filled in stays; only an empty screen or action is completed. The action
// needs input_on_ as well, which turns null when its widget is deleted, so the words of a click on
// a closed window are not used.
Place Kit::locate(Place p) const {
  QWidget* on = input_on_ ? input_on_.data() : active_window();
  for (QWidget* w : QApplication::topLevelWidgets())  // before any window has the keyboard
    if (!on && w->isVisible() && !w->windowTitle().isEmpty()) on = w;
  if (p.screen.empty()) p.screen = screen_of(on);
  if (p.action.empty() && input_on_) p.action = input_;
  return p;
}

void Kit::note_input(QObject* watched, const QEvent& e) {
  switch (e.type()) {
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::SockAct:
      // Only the widget is forgotten. The words in input_ remain, but locate() ignores them while
      // input_on_ is null.
      input_on_ = nullptr;
      return;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
      break;
    default:
      return;
  }
  auto* w = qobject_cast<QWidget*>(watched);
  auto stamp = static_cast<const QInputEvent&>(e).timestamp();
  // Qt offers an event that a child ignored to its parent, and the filter sees it again. The first
  // widget, the one really clicked, must stay noted. The timestamp is compared too because a later
  // event can lie at the same address.
  if (!w || input_event_ == std::pair{&e, stamp}) return;
  input_event_ = {&e, stamp};
  input_on_ = w;
  input_ = action_of(w, e);
}

bool Kit::eventFilter(QObject* watched, QEvent* e) {
  bool operator_input = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress;
  // isWindowType() holds for the QWindow that gets the event from the window system, before any
  // widget does, so the waiting calls run ahead of all widgets. These calls pass this filter as
  // well and clear the noted input; the key or click sets it again on reaching its widget.
  if (operator_input && e->spontaneous() && watched->isWindowType()) {
    // What the input method answered to the keys before this one, read with it on a busy PC, goes
    // in first: a click would otherwise commit a syllable it has not yet seen grow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
  if (e->type() == QEvent::KeyPress) stray_.key_pressed();
  if (e->type() == QEvent::InputMethod && stray_.drop(watched, *static_cast<QInputMethodEvent*>(e)))
    return true;
  note_input(watched, *e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
      break;
    default:
      return false;
  }
  // Events to anything but a widget pass, as the cast gives null. For a widget, one disabled Form
  // among itself and its ancestors is enough to stop the event.
  auto* w = qobject_cast<QWidget*>(watched);
  for (; w; w = w->parentWidget())
    if (auto* f = qobject_cast<Form*>(w); f && !f->input_enabled())
      return true;  // a disabled form takes nothing
  return false;
}

}  // namespace forms
