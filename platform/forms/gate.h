// One handler at a time. Every key, click, timer and port event runs through the gate. While a
// handler asks, pauses or prints, Qt goes on delivering port and timer events inside the nested
// event loop; the gate keeps them, each apart and in order, and runs them when the handler ends.
// Every handler runs under the error handler: a failure shows the error dialog, and "예" goes on
// with the next step. The dialog names where the handler ran in the operator's words.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace text {
class Failure;
}

namespace forms {

/// Where a handler runs, in the operator's words: the screen and what was done on it.
struct Place {
  std::string screen;  ///< empty: the screen that has the operator's attention
  std::string action;  ///< empty: the operator's last key or click
  /// "동하중(1) 관리: 「인쇄」 단추 누름", or what there is of it.
  std::string text() const;
};

class Gate {
 public:
  /// Called with each failure a handler raised; returns when the program is to go on.
  using ErrorHandler = std::function<void(const text::Failure&, const Place& place)>;

  explicit Gate(ErrorHandler on_error) : on_error_(std::move(on_error)) {}

  /// Runs a user's handler now (the user acts only where a window lets them).
  void run(const std::function<void()>& handler) { run(Place{}, handler); }
  /// The same where the caller names the place, or part of it.
  void run(Place place, const std::function<void()>& handler);
  /// Runs an event's handler now, or after the running handler when one is busy; `place` says
  /// what the event is ("30초마다 현황 새로 읽기") and on which screen.
  void post(std::function<void()> handler, Place place = {});

  /// Fills in what a place leaves open from what the operator did last; the kit sets it.
  std::function<Place(Place given)> locate;

  bool busy() const { return depth_ > 0; }
  std::size_t waiting() const { return queue_.size(); }

 private:
  void guarded(const std::function<void()>& handler, const Place& place);
  void drain();
  Place located(Place given) const { return locate ? locate(std::move(given)) : given; }

  ErrorHandler on_error_;
  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::pair<std::function<void()>, Place>> queue_;
};

}  // namespace forms
