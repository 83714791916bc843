#include "platform/host/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

struct Trial {
  const char* today;
  long long since_ago;  ///< seconds before now that the trial clock started
  text::Date day;
  int from_ms, to_ms;  ///< the time of day it must show, within these
};

TEST(SystemClock, ATrialDayAndTimeRunOnFromWhenTheTrialStartedAcrossMidnight) {
  const Trial trials[] = {
      {"2026.01.05 23:59:58", 3, {2026, 1, 6}, 1000, 3000},             // past midnight into the next day
      {"2026.12.31 23:59:59", 2, {2027, 1, 1}, 1000, 3000},             // and into the next year
      {"2026.01.05 08:30", 60, {2026, 1, 5}, 30'660'000, 30'662'000},   // a minute on
      {"2026.01.05 08:30", -60, {2026, 1, 5}, 30'600'000, 30'600'000},  // not started yet: it waits
  };
  for (const auto& t : trials) {
    ::setenv("KESTAL_TODAY", t.today, 1);
    ::setenv("KESTAL_TODAY_SINCE", std::to_string(std::time(nullptr) - t.since_ago).c_str(), 1);
    text::DateTime now = host::SystemClock().now();
    EXPECT_EQ(now.date, t.day) << t.today;
    EXPECT_GE(now.millis, t.from_ms) << t.today;
    EXPECT_LE(now.millis, t.to_ms) << t.today;
  }
  ::unsetenv("KESTAL_TODAY");
  ::unsetenv("KESTAL_TODAY_SINCE");
}

TEST(SystemClock, ATrialDayAloneOrABadTimeKeepsTheHostsTimeOfDay) {
  for (const char* today : {"2026.01.05", "2026.01.05 25:00", "2026.01.05 08:3x"}) {
    ::setenv("KESTAL_TODAY", today, 1);
    ::unsetenv("KESTAL_TODAY_SINCE");
    std::time_t real = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&real, &local);
    text::DateTime now = host::SystemClock().now();
    EXPECT_EQ(now.date, text::Date(2026, 1, 5)) << today;
    EXPECT_NEAR(now.millis / 1000.0, (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec, 2) << today;
  }
  ::unsetenv("KESTAL_TODAY");
}

}  // namespace
