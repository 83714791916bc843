#include "common/rules/month_table.h"

#include <iterator>

#include "common/model/chek.h"
#include "common/model/customer.h"
#include "common/model/plant.h"
#include "common/model/songjang.h"
#include "platform/text/cp949.h"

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
  // A day's rows share their file's structure: its columns are looked up once.
  const store::Schema* schema = nullptr;
  int chek = 0, lube = 0, date = 0, scode = 0, bno = 0;
  for (const auto& t : m.tickets) {
    if (schema != &t.schema()) {
      schema = &t.schema();
      auto at = [&](std::string_view f) { return schema->column(f, schema->origin()); };
      chek = at(songjang::CHEK.name), lube = at(songjang::LUBE.name), date = at(songjang::DATE.name);
      scode = at(songjang::SCODE.name), bno = at(songjang::BNO.name);
    }
    std::string_view code = text::trim(t.raw(scode));
    int status = static_cast<int>(t.number(chek).rounded(0).units());
    m.facts.push_back({.chek = status,
                       .lube = t.number(lube),
                       .day = t.date(date),
                       .counts = model::counts_toward_shipped(status),
                       .public_sector = model::is_public_sector(code),
                       .three_block = model::is_three_block(code),
                       .plant = model::plant_of(text::trim(t.raw(bno)))});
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
