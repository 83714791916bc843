#include "station/rules/message_collector.h"

#include <utility>

namespace station {

MessageCollector::MessageCollector(Take take, Deliver deliver, std::chrono::milliseconds gap)
    : take_(std::move(take)), deliver_(std::move(deliver)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the gap a tenth late
  timer_.setInterval(gap);
  QObject::connect(&timer_, &QTimer::timeout, [this] { gap_passed(); });
}

void MessageCollector::received() {
  std::string bytes = take_();
  if (bytes.empty()) return;
  message_ += bytes;
  timer_.start();
}

// Bytes may wait on the port that the loop has not reported yet; they belong to this message.
void MessageCollector::gap_passed() {
  std::string late = take_();
  if (!late.empty()) {
    message_ += late;
    timer_.start();
    return;
  }
  deliver_(std::exchange(message_, {}));
}

}  // namespace station
