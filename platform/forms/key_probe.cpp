#include "platform/forms/key_probe.h"

#include <QCoreApplication>
#include <QEvent>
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
    since_key_.start();
    waiting_ = true;
  } else if (e->type() == QEvent::Paint && waiting_) {
    *log_ << static_cast<double>(since_key_.nsecsElapsed()) / 1e6 << '\n' << std::flush;
    waiting_ = false;
  }
  return false;
}

}  // namespace forms
