// The month table of the reports: every ticket row of the day files from day 1 of the period's
// first month through its last day, whatever the tickets' status, and the m³ figures of the
// month and of the period split into private and public-sector orders.
#pragma once

#include <vector>

#include "common/rules/day_range.h"
#include "platform/text/decimal.h"

namespace common {

struct MonthTable {
  Period month;   ///< day 1 of the first month through the period's last day
  Period period;  ///< the report period
  std::vector<store::Row> tickets;
  std::vector<TicketFacts> facts;  ///< of each ticket, in the same order, read once
  std::vector<text::Date> missing_days;

  /// The facts of `ticket`, one of `tickets`.
  const TicketFacts& of(const store::Row& ticket) const {
    return facts[static_cast<std::size_t>(&ticket - tickets.data())];
  }
  /// Counts and lies within the period.
  bool in_period(const store::Row& ticket) const {
    const TicketFacts& f = of(ticket);
    return f.counts && period.contains(f.day);
  }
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
