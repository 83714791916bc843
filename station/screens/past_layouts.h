// The layouts of the past-shipments viewer's grids: the day's schedule, and the ticket list's
// three: every ticket (or one order's), the trucks of one order, and the tickets of one truck.
#pragma once

#include "station/screens/grid_builder.h"

namespace station {

/// The schedule copy; its 차량현황 column is narrower when the plant bills two firms.
GridLayout schedule_layout(bool two_firms);
GridLayout tickets_layout();
GridLayout order_trucks_layout();
GridLayout truck_tickets_layout();

/// Column of the schedule layout that holds the way of looking at the row's tickets.
inline constexpr int view_mode_column = 14;

}  // namespace station
