#include "common/rules/month_table.h"

#include "platform/store/table.h"

namespace common {

MonthTable gather_month(Period period, const DayFileAt& at) {
  MonthTable m{.month = period.from_month_start(), .period = period};
  auto visit = [&m](const std::filesystem::path& file, text::Date) {
    m.files.push_back(reading(file, [&file] { return store::Table::open(file)->records(); }));
  };
  m.missing_days = visit_files(model::DayFile::tickets, m.month, at, visit);
  std::size_t n = 0;
  for (const auto& f : m.files) n += f.size();
  m.tickets.reserve(n);
  m.facts.reserve(n);
  TicketReader read;
  for (const auto& f : m.files)
    for (std::size_t i = 0; i < f.size(); ++i)
      if (store::Record t = f[i]; !t.deleted()) {
        m.tickets.push_back(t);
        m.facts.push_back(read(t));
      }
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
