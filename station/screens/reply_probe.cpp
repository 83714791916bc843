#include "station/screens/reply_probe.h"

#include <QCoreApplication>
#include <QEvent>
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
    auto at = std::chrono::steady_clock::now().time_since_epoch();
    *log_ << std::chrono::duration_cast<std::chrono::nanoseconds>(at).count() << '\n' << std::flush;
    waiting_ = false;
  }
  return false;
}

}  // namespace station
