// Whether a ticket counts in the reports' figures, in one place: its status, its day within a
// period, and the customer block its code belongs to.
#pragma once

#include "platform/store/row.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace common {

/// The days from `first` to `last`, both included.
struct Period {
  text::Date first, last;
  bool contains(text::Date day) const { return first <= day && day <= last; }
  /// Day 1 of the first day's month through the last day: the month the figures of "월계" cover.
  Period from_month_start() const { return {text::Date(first.year(), first.month(), 1), last}; }
};

/// What the reports ask of a ticket.
struct TicketFacts {
  int chek = 0;
  text::Decimal lube;
  text::Date day;              ///< DATE: the day it was issued, after midnight the day after its file's
  bool counts = false;         ///< in shipped m³: neither deleted nor returned
  bool public_sector = false;  ///< customer code "2...", leading blanks removed (관급)
  bool three_block = false;    ///< customer code "3...", totalled apart
  int plant = 1;
};

/// Reads the facts of tickets, looking their columns up once for each file's structure.
class TicketReader {
 public:
  TicketFacts operator()(const store::Record& ticket);

 private:
  const store::Schema* schema_ = nullptr;
  int chek_ = 0, lube_ = 0, date_ = 0, scode_ = 0, bno_ = 0;
};

/// The customer block of a schedule row or ticket: its code, leading blanks removed, begins with "2".
bool public_sector(const store::Row& row);

}  // namespace common
