// Keys reach the input method after the clicks pressed before them. On X, Qt hands a key to the
// input method the moment it reads it, while a click read just before waits to be delivered. On a
// busy PC a click on a box and the first keys typed into it are read together, so the input method
// composes them for the box left and then, told of the click, drops the syllable begun: 김기사
// becomes "ㅣㅁ기사". A key read while a click waits is sent back to the program through the X
// server, behind the click, and so is every key after it until those have come back. The same
// holds for the desktop handing a window the keyboard.
#pragma once

#include <vector>

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>

namespace forms {

class KeysAfterClicks : public QObject, public QAbstractNativeEventFilter {
 public:
  KeysAfterClicks();
  ~KeysAfterClicks() override;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  /// A click, or the desktop giving a window the keyboard or taking it away.
  bool moves_keyboard(const void* event) const;
  /// Sends the keys read while a click waited, now that it has been delivered.
  void send_held();
  void send_back(xcb_key_press_event_t key);

  xcb_connection_t* connection_ = nullptr;   ///< the program's X connection; none on other platforms
  int pointer_extension_ = -1;               ///< the opcode under which clicks come as generic events
  bool click_waiting_ = false;               ///< read, and not yet delivered to the program's windows
  std::vector<xcb_key_press_event_t> held_;  ///< keys read while it waits
  int keys_away_ = 0;                        ///< keys sent back that have not come back yet
  QElapsedTimer since_sent_;
};

}  // namespace forms
