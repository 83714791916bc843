// Collects what a panel sends into messages. A message ends at the first gap of 0.2 seconds
// after which nothing is waiting. The gap is timed by the event loop, never waited out, so a
// panel that never pauses holds back only its own message, not the station.
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

namespace station {

class MessageCollector {
 public:
  /// Takes everything waiting on the port.
  using Take = std::function<std::string()>;
  using Deliver = std::function<void(std::string message)>;

  static constexpr std::chrono::milliseconds panel_gap{200};

  MessageCollector(Take take, Deliver deliver, std::chrono::milliseconds gap = panel_gap);
  MessageCollector(const MessageCollector&) = delete;
  MessageCollector& operator=(const MessageCollector&) = delete;

  /// The port has received bytes: they join the message, and the gap starts again.
  void received();
  /// True while a message is being collected.
  bool collecting() const { return !message_.empty(); }

 private:
  void gap_passed();

  Take take_;
  Deliver deliver_;
  QTimer timer_;
  std::string message_;
};

}  // namespace station
