// The past-dates view's speed: a year of tickets copied into the office's scratch table with its
// twenty orders, beside sqlite3 importing the same rows and building the same twenty indexes.
#pragma once

#include <filesystem>

#include "platform/text/date.h"

namespace bench {

struct PastDatesSpeed {
  int tickets = 0;
  double ours = 0;     ///< seconds: the year's orders and tickets copied, the index files written
  double peak_mb = 0;  ///< the copying process's peak resident memory
  double sqlite = 0;   ///< seconds: sqlite3 importing the tickets and indexing twenty columns
};

/// Writes 365 days of 600 tickets and 30 orders into `dir` and measures both; `self` is this
/// program, which copies the year in a process of its own so that its memory is the copy's alone.
PastDatesSpeed past_dates_speed(const std::filesystem::path& self, const std::filesystem::path& dir);
/// The first of the 365 days.
text::Date first_year_day();
/// That process: copies the year of `dir` and writes the seconds it took to `dir`/took.
int copy_year(const std::filesystem::path& dir);

}  // namespace bench
