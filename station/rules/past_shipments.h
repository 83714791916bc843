// What the past-shipments viewer shows of an earlier day, without widgets: the copy of the day's
// schedule, the rows of its ticket list for each way of looking (the whole day, one order, one
// truck, or the month gathered up to the day) and the production totals by plant over them. Only
// the station's own day files are read, and none is ever written; a missing day file gives no
// rows, a damaged one an error that names it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/rules/day_range.h"
#include "common/rules/totals.h"
#include "platform/store/result.h"

namespace station {

/// The ticket list's own field beside the ticket's: the water trips of a water-truck row.
inline constexpr store::Field<int> WA_NUGE1{"WA_NUGE1"};

/// The fields of the ticket list's rows: those of a day's ticket and WA_NUGE1.
std::vector<store::FieldSpec> viewer_ticket_fields();

/// The day's schedule rows (those marked deleted left out), in file order; a day without rows
/// gets one blank row numbered 1. PRT of each row is its way of looking (ViewMode).
store::Result schedule_copy(text::Date day, const common::DayFileAt& at);
/// The copy before any day is loaded: its one blank row numbered 1.
store::Result blank_schedule();

/// How a schedule row's tickets are looked at: the value of PRT in the schedule copy.
enum class ViewMode : int { none = 0, whole_day = 1, order = 2, order_trucks = 3 };
/// The selector's items, in the order of their values 1, 2, 3.
inline constexpr const char* view_mode_items[] = {"전체보기", "거래처별", "차량현황"};

/// The list's rows for a schedule row numbered `code` looked at in `mode`: the day's tickets for
/// 0 and 1, the order's for 2 and 3, none for any other value.
store::Result tickets_for(text::Date day, const common::DayFileAt& at, int mode, int code);
/// The order's tickets whatever its way of looking (the selector's right-click).
store::Result order_tickets(text::Date day, const common::DayFileAt& at, int code);
/// The day's tickets of truck `cno`, whatever their status.
store::Result truck_tickets(text::Date day, const common::DayFileAt& at, const std::string& cno);

/// The month up to `day`: the tickets of days 1 to `day` of its month, day by day in file order,
/// then the water-truck rows of the same days, each as a row of the list with CNO, NAME,
/// WA_NUGE1 and DATE (the day of its file when the row carries none) and nothing else.
store::Result month_rows(text::Date day, const common::DayFileAt& at);

/// A row of the list that came from a water-truck file: it names no order, customer or site.
bool is_water_row(const store::Row& row);

/// Production by plant over the rows of the ticket list, as the day's totals count it; the
/// water-truck rows of a month gathering carry no plant and count for neither.
common::PlantTotals plant_totals(const std::vector<store::Row>& rows);

}  // namespace station
