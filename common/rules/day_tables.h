// Opening a day's schedule and tickets in their work areas, as both programs do at the start of
// the day and the office does again for every day it enters orders for.
#pragma once

#include "common/rules/session.h"

namespace common {

/// Day `d`'s schedule in its area, in record order, with the five index files that other
/// programs read (CODE, SCODE, SAHO, BCODE, BHAP) built afresh in this program's own idx folder.
store::Cursor& open_schedule(Session& s, text::Date d);

/// Day `d`'s tickets in their area, on the last record; returns its number (1 when there is
/// none), which a ticket made next follows.
store::RecNo open_tickets(Session& s, text::Date d);

}  // namespace common
