// A return load sent on: a truck whose load was not taken at its site brings it back, and the
// same truck with the same volume is issued a new ticket against another order, through the
// re-route slot 6 of the plant its new digit names. The returned ticket comes off its order and
// the new one is charged like any other load.
#pragma once

#include <optional>
#include <string>

#include "common/rules/corrections.h"
#include "station/rules/shipping.h"

namespace station {

struct RerouteTo {
  int order = 0;           ///< the schedule number the load goes to
  std::string time = "-";  ///< hhmm; "-" or blank: the clock at issue
  std::string digit;       ///< the new plant digit: odd plant 1, anything else plant 2; blank is 0
};

/// The plant a new digit names.
int reroute_plant(const std::string& digit);

/// Why ticket `recno` cannot go to `to`: a ticket that counts on no order, an order the day does
/// not show, or nothing to ship. Nothing when it can.
std::optional<std::string> reroute_refusal(const common::TicketBooks& books, store::RecNo recno,
                                           const RerouteTo& to);

/// Re-routes ticket `recno` after reroute_refusal() found nothing; the plant it goes through
/// becomes the selected one.
Issued reroute(Shipping& shipping, common::TicketBooks& books, StationState& state, store::RecNo recno,
               const RerouteTo& to);

}  // namespace station
