// Whether a ticket counts in the reports' figures, in one place: its status, its day within a
// period, and the customer block its code belongs to.
#pragma once

#include "platform/store/row.h"
#include "platform/text/date.h"

namespace common {

/// The days from `first` to `last`, both included.
struct Period {
  text::Date first, last;
  bool contains(text::Date day) const { return first <= day && day <= last; }
  /// Day 1 of the first day's month through the last day: the month the figures of "월계" cover.
  Period from_month_start() const { return {text::Date(first.year(), first.month(), 1), last}; }
};

/// A ticket whose m³ are shipped: neither deleted nor returned, and its record not marked deleted.
bool counts(const store::Row& ticket);
/// Customer blocks by the code's first digit, leading blanks removed: "2" public sector (관급),
/// "3" the block totalled apart.
bool public_sector(const store::Row& row);
bool three_block(const store::Row& row);
/// The ticket's DATE: the day it was issued, which after midnight is the day after its file's.
text::Date ticket_day(const store::Row& ticket);

}  // namespace common
