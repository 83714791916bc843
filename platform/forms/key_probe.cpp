#include "platform/forms/key_probe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace forms {

KeyProbe::KeyProbe() {
  const char* file = std::getenv("KESTAL_KEY_LOG");
  if (!file || !*file) return;
  log_ = std::make_unique<std::ofstream>(file, std::ios::app);
  QCoreApplication::instance()->installEventFilter(this);
}

bool KeyProbe::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::KeyPress && !waiting_) {
    key_at_ms_ = static_cast<QKeyEvent*>(e)->timestamp();
    waiting_ = true;
  } else if (e->type() == QEvent::Paint && waiting_) {
    waiting_ = false;
    // The window's paints and their flush to the screen are one step of the event loop: the
    // screen is painted when the loop turns again.
    QTimer::singleShot(0, this, [this, at = key_at_ms_] {
      auto now = std::chrono::steady_clock::now().time_since_epoch();
      double ms = std::chrono::duration<double, std::milli>(now).count();
      *log_ << ms - static_cast<double>(at) << '\n' << std::flush;
    });
  }
  return false;
}

}  // namespace forms
