// 규 격 별 (the m³ of each mix) and 예정현황 (the schedule's orders and their scheduled m³).
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/report_build.h"
#include "common/rules/reports.h"

namespace common {
using text::Decimal;

Report by_mix(const ReportSources& in) {
  const MonthTable& m = in.month;
  const auto defaults = songjang::fields();
  const build::Names carried = {"BCODE", "BHAP", "HONHWA", "LUBE"};
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, m.tickets, defaults));
  cols.push_back(build::m3("출하량"));
  Report r{.number = 4, .rows = store::Result(cols, "myResult")};
  // Grouped by BCODE alone, so a mix forms one bar even if its BHAP differs between tickets;
  // tickets outside the period are in no group.
  build::Groups mixes(m.tickets, {"BCODE"}, [&m](std::size_t i) { return m.in_period(i); });
  build::Figure shipped{build::column(r.rows, "출하량"), std::vector<Decimal>(mixes.size())};
  mixes.each([&](std::size_t t, std::size_t g) { shipped.of[g] += m.facts[t].lube; });
  build::Carry(carried, r.rows).rows(r.rows, m.tickets, mixes, {shipped});
  ChartData chart{.kind = ChartKind::bars, .width = 7, .decimals = 2};
  chart.series = {{"출하량", {}}};
  // Label and value are paired by index, which needs row g of the result to belong to group g.
  // Sorting the rows before this loop would put names under the wrong bars.
  for (std::size_t g = 0; g < mixes.size(); ++g) {
    chart.labels.push_back(r.rows.rows()[g].get(songjang::BHAP));
    chart.series[0].values.push_back(shipped.of[g].to_double());
  }
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  r.chart = std::move(chart);
  return r;
}

Report by_schedule(const ReportSources& in) {
  const auto& rows = in.schedule;
  // Without a row to take the layout from, the default fields are used, so an empty schedule still
  // gives a report with columns.
  auto schema = rows.empty() ? store::Schema::from_specs(yejung::fields()) : rows.front().schema_ptr();
  // Every row of every day, by order number; rows of one number keep their days' order.
  Report r{.number = 7, .rows = store::Result(schema)};
  // Deleted rows are dropped here, so neither the order table nor the totals below see them.
  for (const auto& row : rows)
    if (!row.deleted()) r.rows.add(row);
  r.rows.reorder(store::Order(r.rows.rows(), build::by({"CODE"})));
  const build::Names carried = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "YE"};
  const auto defaults = yejung::fields();
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, rows, defaults));
  cols.push_back({"DATE", store::Type::date, 8, 0});
  store::Result per_order(cols, "yejung");
  auto orders = build::records_of(r.rows.rows());
  // No figures are passed, so YE is carried and not summed. Two rows of order 5 with 3 and 4 m³
  // give one row here, while the totals below add 7.
  build::Carry(carried, per_order).rows(per_order, orders, build::Groups(orders, {"CODE"}));
  for (auto& row : per_order.rows()) row[store::Field<text::Date>{"DATE"}] = in.schedule_day;
  r.per_order = std::move(per_order);
  for (const auto& row : r.rows.rows()) {
    r.lube_total += row.get(yejung::YE);
    if (public_sector(row)) r.ga_total += row.get(yejung::YE);
  }
  return r;
}

}  // namespace common
