// What the report form holds while it is open: the period it reports on, the report shown last
// and its approval boxes. The cycle that opens the form builds it, so every opening starts clean.
#pragma once

#include <optional>
#include <string>

#include "common/rules/approvals.h"
#include "common/rules/ticket_count.h"

namespace common {

struct ReportContext {
  Period period;                    ///< START_DATE to END_DATE
  text::Date schedule_day;          ///< the day of the schedule that the schedule report lists
  std::optional<int> shown;         ///< the number of the report shown, none before the first is chosen
  std::string finame = "GER_SONG";  ///< the layout of the report shown; the key of its boxes
  Approvals approvals;
};

/// The station reports on today; its schedule report lists the day the station has open.
inline ReportContext station_reports(text::Date today, text::Date day_open) {
  return {.period = {today, today}, .schedule_day = day_open};
}
/// The office reports on the range its past-days form chose; the schedule is the range's last day's.
inline ReportContext office_reports(text::Date start, text::Date end) {
  return {.period = {start, end}, .schedule_day = end};
}

}  // namespace common
