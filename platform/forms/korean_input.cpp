#include "platform/forms/korean_input.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace forms {

namespace {

class HangulOnEntry : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) turn_hangul_on();
    return false;
  }

 private:
  static void turn_hangul_on() {
    // Only a session that has a bus: asking for one would start a bus of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // The input context that has the keyboard, which is this box's window's, is turned on; no
    // input method is started for it, and none that does not answer is waited for.
    auto call = QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller",
                                               "org.fcitx.Fcitx.Controller1", "Activate");
    call.setAutoStartService(false);
    bus.send(call);
  }
};

}  // namespace

void korean_input(QWidget* box) { box->installEventFilter(new HangulOnEntry(box)); }

}  // namespace forms
