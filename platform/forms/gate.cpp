#include "platform/forms/gate.h"

#include "platform/text/failure.h"

namespace forms {

void Gate::guarded(const std::function<void()>& handler, const std::source_location& where) {
  ++depth_;
  try {
    handler();
  } catch (const text::Failure& f) {
    on_error_(f, where.function_name());
  } catch (const std::exception& e) {
    on_error_(text::Failure(text::Fault::program, e.what(), where), where.function_name());
  }
  --depth_;
}

void Gate::run(const std::function<void()>& handler, std::source_location where) {
  guarded(handler, where);
  drain();
}

void Gate::post(std::function<void()> handler, std::source_location where) {
  queue_.emplace_back(std::move(handler), where);
  drain();
}

void Gate::drain() {
  if (depth_ > 0 || draining_) return;
  draining_ = true;
  while (!queue_.empty() && depth_ == 0) {
    auto [handler, where] = std::move(queue_.front());
    queue_.pop_front();
    guarded(handler, where);
  }
  draining_ = false;
}

}  // namespace forms
