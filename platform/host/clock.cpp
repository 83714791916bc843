#include "platform/host/clock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace host {
namespace {

constexpr std::int64_t day_ms = 86'400'000;

/// "23:58" or "23:58:30" as milliseconds since midnight; nothing when it is neither.
std::optional<int> time_of_day(std::string_view text) {
  int h = 0, m = 0, s = 0, used = 0;
  std::string t(text);
  if (std::sscanf(t.c_str(), "%2d:%2d%n:%2d%n", &h, &m, &used, &s, &used) < 2 ||
      used != static_cast<int>(t.size()))
    return std::nullopt;
  if (h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0) return std::nullopt;
  return ((h * 60 + m) * 60 + s) * 1000;
}

/// The moment a trial plant's clock started from, on the real clock: KESTAL_TODAY_SINCE (seconds
/// since 1970), so that programs started later run on the same trial time, or else the first
/// look at the clock in this program.
std::int64_t trial_since_ms(std::int64_t real_ms) {
  static const std::int64_t first_look = real_ms;
  if (const char* since = std::getenv("KESTAL_TODAY_SINCE")) {
    char* end = nullptr;
    long long s = std::strtoll(since, &end, 10);
    if (end != since && *end == '\0') return s * 1000;
  }
  return first_look;
}

}  // namespace

text::DateTime SystemClock::now() const {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  int second = std::min(local.tm_sec, 59);  // a leap second would make the day too long
  int millis =
      ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000 + static_cast<int>(ts.tv_nsec / 1'000'000);
  text::Date day(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  const char* set = std::getenv("KESTAL_TODAY");
  if (!set) return {day, millis};
  std::string_view text(set);
  auto blank = text.find(' ');
  auto d = text::Date::from_text(text.substr(0, blank));
  if (!d || d->empty()) return {day, millis};
  if (blank == std::string_view::npos) return {*d, millis};
  auto start = time_of_day(text.substr(blank + 1));
  if (!start) return {*d, millis};
  std::int64_t real_ms = static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
  std::int64_t trial =
      d->julian() * day_ms + *start + std::max<std::int64_t>(0, real_ms - trial_since_ms(real_ms));
  return {text::Date::from_julian(trial / day_ms), static_cast<int>(trial % day_ms)};
}

}  // namespace host
