// The past-dates view's work without widgets: the range typed in its six boxes, the copies of
// the range's orders and valid tickets in the office's own scratch tables, with the index files
// other programs read, and the range's totals. Nothing here writes a day file.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/rules/day_range.h"
#include "common/rules/session.h"
#include "common/rules/ticket_count.h"
#include "common/rules/totals.h"

namespace office {

/// The range of the date boxes, or why a bound makes none: a date that does not exist (a day 31
/// of April) or a year of other than four digits, so that no typing makes a range of unbounded
/// days. An end before the start is a range without days. A range of a century or more is for
/// the caller to refuse (common::files_tell_apart): the fills throw on it.
struct RangeRead {
  std::optional<common::Period> range;
  std::string refusal;  ///< names the bound, the date as read and what is wrong with it
};
RangeRead range_of(int y1, int m1, int d1, int y2, int m2, int d2);

/// One of the ticket grid's twenty orders: its index file in SODBF, its field and its heading.
struct TicketOrder {
  const char* file;
  const char* field;
  const char* heading;
};
std::span<const TicketOrder> ticket_orders();

/// What a fill leaves for the screen.
struct Filled {
  /// The last missing day file, as the message line names it ("G:\DISPO\YEDBF\YE260105.DBF화일이
  /// 없습니다."); empty when every day had its file.
  std::string missing;
  /// The range's last day, which the daily report's schedule report is dated by; nothing for a
  /// range without days.
  std::optional<text::Date> last_day;
  /// The operator stopped the fill: the copy holds only the days before.
  bool stopped = false;
};

/// IM_YEJUNG emptied and given every order of every day of `range`, day by day; opened shared
/// in its area in the order of YEDBF\YE_IDX on CODE. Throws text::Failure naming a day file that
/// cannot be read, or the scratch table in use elsewhere. `going_on` is asked before each day.
Filled fill_schedule_copy(common::Session& s, common::Period range, const common::GoingOn& going_on = {});

/// IM_SONG emptied and given the tickets of `range` that count (neither deleted nor returned),
/// one empty row when there are none; opened shared in its area in the first order, with the
/// twenty index files written.
Filled fill_ticket_copy(common::Session& s, common::Period range, const common::GoingOn& going_on = {});

/// Writes the twenty index files of IM_SONG from its rows as they stand. Lines typed or added
/// later are indexed by calling this again, not by every write: over a year of tickets the twenty
/// files take about half a second, too long to wait at every cell.
void write_ticket_indexes(common::Session& s);

/// Orders the ticket copy's rows by order `n` (0 to 19); the cursor's place is left to the screen.
void order_tickets(common::Session& s, int n);

/// The range's totals; the rate "출하율(%)" has one place.
struct RangeTotals {
  common::ScheduleTotals sums;
  text::Decimal rate;
};
/// Over the orders of the schedule copy, read through: a range of years is never held.
RangeTotals range_totals(const store::Table& schedule);

}  // namespace office
