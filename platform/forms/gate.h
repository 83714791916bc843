// One handler at a time. Every key, click, timer and port event runs through the gate. While a
// handler asks, pauses or prints, Qt goes on delivering port and timer events inside the nested
// event loop; the gate keeps them, each apart and in order, and runs them when the handler ends.
// Every handler runs under the error handler: a failure shows the error dialog, and "예" goes on
// with the next step.
#pragma once

#include <deque>
#include <functional>
#include <source_location>
#include <string>

namespace text {
class Failure;
}

namespace forms {

class Gate {
 public:
  /// Called with each failure a handler raised; returns when the program is to go on.
  using ErrorHandler = std::function<void(const text::Failure&, const std::string& handler)>;

  explicit Gate(ErrorHandler on_error) : on_error_(std::move(on_error)) {}

  /// Runs a user's handler now (the user acts only where a window lets them).
  void run(const std::function<void()>& handler,
           std::source_location where = std::source_location::current());
  /// Runs an event's handler now, or after the running handler when one is busy.
  void post(std::function<void()> handler, std::source_location where = std::source_location::current());

  bool busy() const { return depth_ > 0; }
  std::size_t waiting() const { return queue_.size(); }

 private:
  void guarded(const std::function<void()>& handler, const std::source_location& where);
  void drain();

  ErrorHandler on_error_;
  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::pair<std::function<void()>, std::source_location>> queue_;
};

}  // namespace forms
