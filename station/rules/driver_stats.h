// The per-driver figures of the past-shipments viewer: for each truck and driver of the gathered
// month, its loads of the chosen day (shipped, returned, all but deleted, deleted), its loads of
// the month to that day, its long-distance loads and its water-truck trips, and their totals.
#pragma once

#include "platform/store/result.h"
#include "platform/text/date.h"

namespace station {

struct DriverStats {
  /// One row per truck number and driver name, in truck-number order (then driver): CNO, NAME,
  /// 출하량, 회전수, 회차량, 회차수, 총출하량, 총회전수, 삭제량, 삭제수, 월_출하량, 월_회전수,
  /// 일Km이상, 월Km이상, 일물차, 월물차.
  store::Result rows;
  /// One row of the same fields: each figure summed over `rows` (CNO and NAME blank).
  store::Result totals;
};

/// The figures over `rows`, the ticket and water-truck rows of the viewer's month gathering;
/// `day` is the chosen day, which the day columns compare DATE with.
DriverStats driver_stats(const std::vector<store::Row>& rows, text::Date day);

/// The figure columns of the result, in their order after CNO and NAME.
inline constexpr const char* driver_figures[] = {"출하량",   "회전수",   "회차량", "회차수",    "총출하량",
                                                 "총회전수", "삭제량",   "삭제수", "월_출하량", "월_회전수",
                                                 "일Km이상", "월Km이상", "일물차", "월물차"};

}  // namespace station
