// The month table of the reports: every ticket row of the day files from day 1 of the period's
// first month through its last day, whatever the tickets' status, and the m³ figures of the
// month and of the period split into private and public-sector orders.
#pragma once

#include <vector>

#include "common/rules/day_range.h"
#include "platform/store/record.h"
#include "platform/text/decimal.h"

namespace common {

struct MonthTable {
  Period month;   ///< day 1 of the first month through the period's last day
  Period period;  ///< the report period
  /// Each day file's records as the file holds them, in day order: the tickets below are views
  /// into these blocks, so the month holds no row object of its own for each ticket.
  std::vector<store::Records> files;
  std::vector<store::Record> tickets;  ///< those not marked deleted, day by day in record order
  std::vector<TicketFacts> facts;      ///< of each ticket, in the same order, read once
  std::vector<text::Date> missing_days;

  /// Ticket `i` counts and lies within the period.
  bool in_period(std::size_t i) const { return facts[i].counts && period.contains(facts[i].day); }
};

struct MonthFigures {
  text::Decimal month_private;  ///< TMG1: counted tickets of the month table, not public sector
  text::Decimal month_public;   ///< TMG2
  text::Decimal period;         ///< LUBE_TOTAL: counted tickets dated within the period
  text::Decimal period_public;  ///< GA_TOTAL
  text::Decimal period_three;   ///< PO_TOTAL: of them, customer codes beginning with "3"
  text::Decimal period_private() const { return period - period_public; }
  text::Decimal month() const { return month_private + month_public; }
};

/// Reads the ticket files of the month through `at`. Throws what gather_days throws.
MonthTable gather_month(Period period, const DayFileAt& at);
MonthFigures month_figures(const MonthTable& month);

}  // namespace common
