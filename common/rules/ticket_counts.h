// Whether a ticket counts: on its order's shipped m³ and loads, and in the day's shipped totals.
// A deleted ticket (삭제) and a returned load sent on to another order (회차) were taken off their
// order; every other status leaves the load on it.
#pragma once

#include "platform/store/row.h"

namespace common {

bool counts(const store::Row& ticket);

}  // namespace common
