// Gathering the day files of a range of days: every row of each day's file that exists, day by
// day, each file in its record order; rows marked deleted are not seen, as everywhere else. A day without a
// file is noted and passed over; a file that is there but cannot be read stops the gathering with an error
// naming it, so that no figure is ever silently short of a day.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "common/model/day_files.h"
#include "common/rules/ticket_count.h"
#include "platform/store/row.h"

namespace common {

struct DayRows {
  text::Date day;  ///< the day the file is named for
  std::vector<store::Row> rows;
};

struct GatheredDays {
  std::vector<DayRows> days;        ///< the days that have a file, in day order
  std::vector<text::Date> missing;  ///< the days that have none
};

/// Where a day's file of `kind` is on this host.
using DayFileAt = std::function<std::filesystem::path(model::DayFile kind, text::Date day)>;

/// The files of `kind` for every day of `days`. Throws text::Failure (file_damaged, naming the
/// file) for a file that cannot be read.
GatheredDays gather_days(model::DayFile kind, Period days, const DayFileAt& at);

/// The same, handing each day's rows to `take` as soon as they are read, so that a long range is
/// never held whole; returns the days that have no file.
std::vector<text::Date> visit_days(model::DayFile kind, Period days, const DayFileAt& at,
                                   const std::function<void(DayRows&)>& take);

}  // namespace common
