#include "common/rules/month_table.h"

#include <iterator>

namespace common {

MonthTable gather_month(Period period, const DayFileAt& at) {
  MonthTable m{.month = period.from_month_start(), .period = period};
  GatheredDays days = gather_days(model::DayFile::tickets, m.month, at);
  std::size_t n = 0;
  for (const auto& d : days.days) n += d.rows.size();
  m.tickets.reserve(n);
  for (auto& d : days.days) std::move(d.rows.begin(), d.rows.end(), std::back_inserter(m.tickets));
  m.missing_days = std::move(days.missing);
  m.facts.reserve(m.tickets.size());
  TicketReader read;
  for (const auto& t : m.tickets) m.facts.push_back(read(t));
  return m;
}

MonthFigures month_figures(const MonthTable& m) {
  MonthFigures f;
  for (const auto& t : m.facts) {
    if (!t.counts) continue;
    (t.public_sector ? f.month_public : f.month_private) += t.lube;
    if (!m.period.contains(t.day)) continue;
    f.period += t.lube;
    if (t.public_sector) f.period_public += t.lube;
    if (t.three_block) f.period_three += t.lube;
  }
  return f;
}

}  // namespace common
