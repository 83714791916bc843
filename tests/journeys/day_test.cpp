// A whole day on the real programs, short enough for every test run: loads of every kind across
// midnight with corrections and office edits, and then with the station killed now and then, the
// office killed and its share taken away and given back.
// KESTAL_DAY_LOADS, KESTAL_DAY_KILLS and KESTAL_DAY_SEED make it longer (./bench runs the full
// day); KESTAL_DAY_FIGURES names a file for the figures.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/journeys/day_run.h"

using journey::DayFigures;
using journey::DayPlan;

namespace {

int setting(const char* name, int otherwise) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : otherwise;
}

/// Runs the plan on a new sample plant and reports what did not hold.
DayFigures day(DayPlan plan) {
  // Midnight falls about half-way: the operator needs some three seconds a load.
  journey::trial_clock(plan.across_midnight ? 1.5 * plan.loads : -1);
  journey::Journey j;
  fmt::print("seed {}, {} loads, {} kills\n", plan.seed, plan.loads, plan.kills);
  DayFigures f = journey::run_day(j, plan);
  ::unsetenv("KESTAL_TODAY");
  ::unsetenv("KESTAL_TODAY_SINCE");
  fmt::print(
      "{} loads ({} returned, {} mortar), {} tickets, {} printed ({} twice), {} orders off their tickets, {} "
      "corrections, {} office edits, {} kills, {} of the office, {} of its share, {} after midnight, "
      "{:.0f} s; station {:.1f} → {:.1f} MB, office {:.1f} → {:.1f} MB\n",
      f.loads, f.returned, f.mortar, f.tickets, f.printed, f.printed_twice, f.unbalanced, f.corrections,
      f.office_edits, f.kills, f.office_kills, f.share_drops, f.after_midnight, f.seconds, f.station_mb_start,
      f.station_mb_end, f.office_mb_start, f.office_mb_end);
  for (const auto& fault : f.faults) ADD_FAILURE() << fault;
  if (const char* out = std::getenv("KESTAL_DAY_FIGURES")) journey::write_figures(f, out);
  return f;
}

std::uint32_t seed() {
  return static_cast<std::uint32_t>(setting("KESTAL_DAY_SEED", std::random_device()()));
}

TEST(WholeDay, LoadsOfEveryKindAcrossMidnightBalanceWithOneTicketEachAndNoGrowth) {
  DayFigures f = day({.loads = setting("KESTAL_DAY_LOADS", 12), .kills = 0, .seed = seed()});
  EXPECT_GT(f.returned, 0);
  EXPECT_GT(f.mortar, 0);
  EXPECT_GT(f.after_midnight, 0);
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer keeps freed memory aside, so the programs grow
  EXPECT_LE(f.station_mb_end, f.station_mb_start * 1.05 + 8) << "the station's memory grew";
  EXPECT_LE(f.office_mb_end, f.office_mb_start * 1.05 + 8) << "the office's memory grew";
#endif
}

TEST(WholeDay,
     TheStationKilledAtRandomMomentsAndTheOfficeKilledLeaveOneTicketALoadPrintedOnceAndBalancedBooks) {
  DayPlan plan{.loads = setting("KESTAL_DAY_LOADS", 10),
               .kills = setting("KESTAL_DAY_KILLS", 5),
               .seed = seed(),
               .across_midnight = false};
  DayFigures f = day(plan);
  EXPECT_EQ(f.kills, std::min(plan.loads, plan.kills));
  EXPECT_EQ(f.office_kills, plan.loads > 7 ? (plan.loads - 8) / 17 + 1 : 0);
  EXPECT_EQ(f.share_drops, plan.loads > 6 ? (plan.loads - 7) / 13 + 1 : 0);
  EXPECT_GT(f.printed, 0) << "tickets were printed, to be found on file";
}

}  // namespace
