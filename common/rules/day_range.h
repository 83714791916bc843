// Gathering the day files of a range of days: every row of each day's file that exists, day by
// day, each file in its record order; rows marked deleted are not seen, as everywhere else. A day without a
// file is noted and passed over; a file that is there but cannot be read stops the gathering with an error
// naming it, so that no figure is ever silently short of a day. Day files are named by a two-digit
// year, so a range that reaches the same day of the month a century on cannot be gathered at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/model/day_files.h"
#include "common/rules/ticket_count.h"
#include "platform/store/row.h"
#include "platform/text/failure.h"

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

/// Whether every day of `days` has a file name of its own: false once the range reaches the day
/// a hundred years after a day it holds, whose file would be read twice.
bool files_tell_apart(Period days);
/// What the operator is told of a range the day files cannot tell apart.
inline constexpr const char* range_too_long =
    "일자 화일은 연도 두 자리로 구분되므로 100년 이상의 기간은 조회할 수 없습니다.";

/// Called before each day of a long gathering with the days done and the days in all; false stops
/// the gathering there.
using GoingOn = std::function<bool(std::int64_t done, std::int64_t all)>;

/// The files of `kind` for every day of `days`. Throws text::Failure (file_damaged, naming the
/// file) for a file that cannot be read, and bad_value for a range the files cannot tell apart.
GatheredDays gather_days(model::DayFile kind, Period days, const DayFileAt& at);

/// The same, handing each day's rows to `take` as soon as they are read, so that a long range is
/// never held whole; returns the days that have no file. `going_on`, when given, is asked before
/// each day and may stop the visit; `stopped` then tells so.
std::vector<text::Date> visit_days(model::DayFile kind, Period days, const DayFileAt& at,
                                   const std::function<void(DayRows&)>& take, const GoingOn& going_on = {},
                                   bool* stopped = nullptr);

/// The visit itself: `visit` gets each day's file that exists. Returns the days that have none.
std::vector<text::Date> visit_files(
    model::DayFile kind, Period days, const DayFileAt& at,
    const std::function<void(const std::filesystem::path&, text::Date)>& visit, const GoingOn& going_on = {},
    bool* stopped = nullptr);

/// The failure `f` met reading `file`, with the file named whatever the table's message says.
text::Failure naming(const std::filesystem::path& file, const text::Failure& f);

/// What `read` returns; a failure it throws names `file`.
template <class Read>
auto reading(const std::filesystem::path& file, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const text::Failure& f) {
    throw naming(file, f);
  }
}

}  // namespace common
