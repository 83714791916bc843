// The time of day, behind an interface so that tests can say what time it is.
#pragma once

#include "platform/text/date.h"

namespace host {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Local time, to the millisecond.
  virtual text::DateTime now() const = 0;
};

/// The host's clock. On a trial plant the environment variable KESTAL_TODAY ("2026.01.05") sets
/// the day, while the time of day runs on, so that both programs can be tried on another day.
/// With a time of day ("2026.01.05 23:58" or "23:58:30") the clock starts there and runs on, past
/// midnight into the next days; it starts at the moment KESTAL_TODAY_SINCE gives (seconds since
/// 1970 on the host's clock), so that every program of the trial keeps one time, or else at the
/// program's first look at the clock.
class SystemClock final : public Clock {
 public:
  text::DateTime now() const override;
};

/// A clock that stays where it is set.
class SetClock final : public Clock {
 public:
  explicit SetClock(text::DateTime at) : at_(at) {}
  void set(text::DateTime at) { at_ = at; }
  text::DateTime now() const override { return at_; }

 private:
  text::DateTime at_;
};

}  // namespace host
