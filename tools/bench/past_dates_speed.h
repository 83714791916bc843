// The past-dates view's speed: a year of tickets copied into the office's scratch table with its
// twenty orders, beside sqlite3 copying the same rows, already stored in its own database file,
// and building the same twenty indexes in one transaction.
#pragma once

#include <filesystem>

#include "platform/text/date.h"

namespace bench {

struct PastDatesSpeed {
  int tickets = 0;
  double ours = 0;    ///< seconds: the year's orders and tickets copied, the index files written
  double sqlite = 0;  ///< seconds: sqlite3 copying the stored tickets and indexing twenty columns
};

/// Writes five years of days of 600 tickets and 30 orders into `dir` and measures both on the
/// first 365 days; `self` is this program, which copies the year in a process of its own.
PastDatesSpeed past_dates_speed(const std::filesystem::path& self, const std::filesystem::path& dir);
/// The first of the days written.
text::Date first_year_day();
/// That process: copies the year of `dir` and writes the seconds it took to `dir`/took.
int copy_year(const std::filesystem::path& dir);

}  // namespace bench
