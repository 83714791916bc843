#include "common/rules/month_table.h"

#include "common/model/songjang.h"

namespace common {

MonthTable gather_month(Period period, const DayFileAt& at) {
  MonthTable m{.month = period.from_month_start(), .period = period};
  GatheredDays days = gather_days(model::DayFile::tickets, m.month, at);
  m.tickets = days.all_rows();
  m.missing_days = std::move(days.missing);
  return m;
}

MonthFigures month_figures(const MonthTable& m) {
  MonthFigures f;
  for (const auto& t : m.tickets) {
    if (!counts(t)) continue;
    text::Decimal lube = t.get(songjang::LUBE);
    bool pub = public_sector(t);
    (pub ? f.month_public : f.month_private) += lube;
    if (!m.period.contains(ticket_day(t))) continue;
    f.period += lube;
    if (pub) f.period_public += lube;
    if (three_block(t)) f.period_three += lube;
  }
  return f;
}

}  // namespace common
