#include "station/screens/reply_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace station {

ReplyProbe::ReplyProbe() {
  const char* file = std::getenv("KESTAL_REPLY_LOG");
  if (!file || !*file) return;
  log_ = std::make_unique<std::ofstream>(file, std::ios::app);
  QCoreApplication::instance()->installEventFilter(this);
}

void ReplyProbe::handled() { waiting_ = log_ != nullptr; }

bool ReplyProbe::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::Paint && waiting_) {
    waiting_ = false;
    // Painted once the event loop turns again: the window's paints and their flush are one step.
    QTimer::singleShot(0, this, [this] {
      auto at = std::chrono::steady_clock::now().time_since_epoch();
      *log_ << std::chrono::duration_cast<std::chrono::nanoseconds>(at).count() << '\n' << std::flush;
    });
  }
  return false;
}

}  // namespace station
