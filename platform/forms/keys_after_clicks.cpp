#include "platform/forms/keys_after_clicks.h"

#include <cstdlib>

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QTimer>

namespace forms {
namespace {

constexpr uint8_t sent_back = 0x4b;  ///< in a key's spare byte: the key is one of ours, come back
constexpr qint64 lost_after_ms = 1000;
// Pointer events of the X input extension that a click is made of.
constexpr uint16_t button_press = 4, button_release = 5, touch_begin = 18, touch_end = 20;

xcb_connection_t* x_connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

KeysAfterClicks::KeysAfterClicks() {
  xcb_connection_t* c = x_connection();
  if (!c) return;
  connection_ = c;
  const char name[] = "XInputExtension";
  xcb_query_extension_cookie_t asked = xcb_query_extension(c, sizeof name - 1, name);
  if (xcb_query_extension_reply_t* reply = xcb_query_extension_reply(c, asked, nullptr)) {
    if (reply->present) pointer_extension_ = reply->major_opcode;
    std::free(reply);
  }
  qGuiApp->installNativeEventFilter(this);
}

KeysAfterClicks::~KeysAfterClicks() {
  if (connection_ && qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool KeysAfterClicks::moves_keyboard(const void* event) const {
  auto* e = static_cast<const xcb_generic_event_t*>(event);
  uint8_t kind = e->response_type & 0x7f;
  if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) return true;
  if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) return true;  // the window given the keyboard
  if (kind != XCB_GE_GENERIC || pointer_extension_ < 0) return false;
  auto* g = static_cast<const xcb_ge_generic_event_t*>(event);
  if (g->extension != pointer_extension_) return false;
  return g->event_type == button_press || g->event_type == button_release ||
         (g->event_type >= touch_begin && g->event_type <= touch_end);
}

bool KeysAfterClicks::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (!connection_ || type != "xcb_generic_event_t") return false;
  if (moves_keyboard(message)) {
    // Qt delivers it once it has handed out what it read with it; the timer runs after that.
    if (!click_waiting_) QTimer::singleShot(0, this, [this] { send_held(); });
    click_waiting_ = true;
    return false;
  }
  auto* key = static_cast<xcb_key_press_event_t*>(message);
  uint8_t kind = key->response_type & 0x7f;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
  if ((key->response_type & 0x80) && key->pad0 == sent_back) {
    // Typed before any click read since it was sent, so it goes in now, ahead of that click.
    if (keys_away_ > 0) --keys_away_;  // another program-wide filter may have sent it
    return false;
  }
  if (click_waiting_) {
    held_.push_back(*key);
    return true;
  }
  if (keys_away_ > 0 && since_sent_.elapsed() > lost_after_ms) keys_away_ = 0;  // to a window gone
  if (keys_away_ == 0) return false;
  send_back(*key);  // behind the keys typed before it
  return true;
}

void KeysAfterClicks::send_held() {
  click_waiting_ = false;
  for (const auto& key : held_) send_back(key);
  held_.clear();
}

void KeysAfterClicks::send_back(xcb_key_press_event_t key) {
  uint8_t kind = key.response_type & 0x7f;
  key.response_type = kind;
  key.pad0 = sent_back;
  xcb_send_event(connection_, false, key.event,
                 kind == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                 reinterpret_cast<const char*>(&key));
  xcb_flush(connection_);
  ++keys_away_;
  since_sent_.start();
}

}  // namespace forms
