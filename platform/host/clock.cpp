#include "platform/host/clock.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace host {

text::DateTime SystemClock::now() const {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  int second = std::min(local.tm_sec, 59);  // a leap second would make the day too long
  int millis =
      ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000 + static_cast<int>(ts.tv_nsec / 1'000'000);
  text::Date day(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (const char* set = std::getenv("KESTAL_TODAY"))
    if (auto d = text::Date::from_text(set); d && !d->empty()) day = *d;
  return {day, millis};
}

}  // namespace host
