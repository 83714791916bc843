// A whole day on one plant: the real station and office, two simulated panels on pseudo-terminals,
// loads entered by keys and clicks as the operator enters them (plain, returned-concrete and
// mortar loads), tickets put right through the correction list and orders' volumes changed at the
// office while the station ships, optionally across midnight and with the station killed at
// seeded random moments and started again (and then the office killed and started again, and its
// share taken away and given back, now and then).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/journeys/journey.h"

namespace journey {

struct DayPlan {
  int loads = 30;
  int kills = 0;  ///< SIGKILLs of the station, each at a random step of a random load
  std::uint32_t seed = 1;
  bool across_midnight = true;  ///< the trial clock starts so that midnight falls mid-run
};

struct DayFigures {
  int loads = 0, returned = 0, mortar = 0, corrections = 0, office_edits = 0, kills = 0;
  int office_kills = 0, share_drops = 0;  ///< the office killed; its share taken away and given back
  int after_midnight = 0;                 ///< tickets dated the next day, in the first day's file
  int printed = 0;                        ///< tickets printed whole
  int tickets = 0;                        ///< tickets on file
  int printed_twice = 0;                  ///< tickets printed more than once
  int unbalanced = 0;  ///< orders whose CH and NUGE are not their counted tickets (after kills)
  double seconds = 0;
  double station_mb_start = 0, station_mb_end = 0, office_mb_start = 0, office_mb_end = 0;
  std::vector<std::string> faults;  ///< what did not hold, one line each
};

/// Runs the plan on the plant of `j` (made by mkplant with its sample). The trial clock must be set
/// before `j` is made: see trial_clock().
DayFigures run_day(Journey& j, const DayPlan& plan);

/// Sets KESTAL_TODAY and KESTAL_TODAY_SINCE for every program started from now on: today at the
/// time of day that puts midnight `seconds_to_midnight` ahead, or at 10:00 when it is negative.
void trial_clock(double seconds_to_midnight);

/// Writes the figures as "name value" lines, for ./bench, and the faults one a line beside them in
/// `path` + ".faults".
void write_figures(const DayFigures& f, const std::string& path);

}  // namespace journey
