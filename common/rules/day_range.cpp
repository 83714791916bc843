/*
 * Walks a range of days one file at a time. visit_files finds each day's file, visit_days reads
 * its rows and drops the deleted ones, and gather_days keeps them by moving them out of the
 * callback. A stop or an unreadable file ends the walk at that day.
 */
#include "common/rules/day_range.h"

#include <utility>

#include "platform/store/table.h"
#include "platform/text/failure.h"

namespace common {

GatheredDays gather_days(model::DayFile kind, Period range, const DayFileAt& at) {
  GatheredDays out;
  out.missing = visit_days(kind, range, at, [&out](DayRows& d) { out.days.push_back(std::move(d)); });
  return out;
}

bool files_tell_apart(Period range) {
  int years = range.last.year() - range.first.year();
  if (years != 100) return years < 100;
  // With the years exactly 100 apart, the last day must fall earlier in the year than the first:
  // 10 May 2000 to 9 May 2100 passes, to 10 May 2100 does not.
  return std::pair(range.last.month(), range.last.day()) < std::pair(range.first.month(), range.first.day());
}

std::vector<text::Date> visit_days(model::DayFile kind, Period range, const DayFileAt& at,
                                   const std::function<void(DayRows&)>& take, const GoingOn& going_on,
                                   bool* stopped) {
  auto visit = [&take](const std::filesystem::path& file, text::Date day) {
    DayRows d{day, reading(file, [&file] { return store::Table::open(file)->rows(); })};
    std::erase_if(d.rows, [](const store::Row& r) { return r.deleted(); });
    take(d);
  };
  return visit_files(kind, range, at, visit, going_on, stopped);
}

std::vector<text::Date> visit_files(
    model::DayFile kind, Period range, const DayFileAt& at,
    const std::function<void(const std::filesystem::path&, text::Date)>& visit, const GoingOn& going_on,
    bool* stopped) {
  if (!files_tell_apart(range)) throw text::Failure(text::Fault::bad_value, range_too_long);
  std::vector<text::Date> missing;
  // Both ends count: the 1st to the 3rd gives 3, and going_on is told 0, 1 and 2 days done.
  const std::int64_t all = range.last.julian() - range.first.julian() + 1;
  for (text::Date day = range.first; day <= range.last; day = day.plus_days(1)) {
    if (going_on && !going_on(day.julian() - range.first.julian(), all)) {
      // The days from here on are neither visited nor listed as missing, so the result speaks only
      // for the days before the stop.
      if (stopped) *stopped = true;
      break;
    }
    std::filesystem::path file = at(kind, day);
    if (std::filesystem::exists(file))
      visit(file, day);
    else
      missing.push_back(day);
  }
  return missing;
}

text::Failure naming(const std::filesystem::path& file, const text::Failure& f) {
  // The table's own message names the damage; the day's file is named here whatever it says.
  if (std::string(f.what()).find(file.string()) != std::string::npos) return f;
  return text::Failure(f.fault(), file.string() + ": " + f.what());
}

}  // namespace common
