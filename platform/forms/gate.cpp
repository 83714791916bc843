/*
 * Runs handlers under one error handler and counts their nesting. A direct run starts at once,
 * even inside another handler; a posted one waits in the queue until nothing is running.
 */
#include "platform/forms/gate.h"

#include "platform/text/failure.h"

namespace forms {

std::string Place::text() const {
  if (screen.empty()) return action;
  if (action.empty()) return screen;
  return screen + ": " + action;
}

void Gate::guarded(const std::function<void()>& handler, const Place& place) {
  ++depth_;
  try {
    handler();
  } catch (const text::Failure& f) {
    // Still counted in depth_, so events posted while the error is being shown wait too.
    on_error_(f, place);
  } catch (const std::exception& e) {
    on_error_(text::Failure(text::Fault::program, e.what()), place);
  }
  --depth_;
}

void Gate::run(Place place, const std::function<void()>& handler) {
  guarded(handler, located(std::move(place)));
  drain();
}

void Gate::post(std::function<void()> handler, Place place) {
  // Located as it comes: by the time it runs the operator may be elsewhere.
  queue_.emplace_back(std::move(handler), located(std::move(place)));
  drain();
}

void Gate::drain() {
  // A handler run from the queue drains again when it posts; draining_ leaves that work to the
  // outer loop.
  if (depth_ > 0 || draining_) return;
  draining_ = true;
  while (!queue_.empty() && depth_ == 0) {
    auto [handler, place] = std::move(queue_.front());
    queue_.pop_front();
    guarded(handler, place);
  }
  draining_ = false;
}

}  // namespace forms
