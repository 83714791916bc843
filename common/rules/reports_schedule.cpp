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
  auto keep = [&m](const store::Row& t) { return m.in_period(t); };
  ChartData chart{.kind = ChartKind::bars, .width = 7, .decimals = 2};
  chart.series = {{"출하량", {}}};
  build::Carry carry(carried);
  for (const auto& [key, tickets] : build::groups(m.tickets, build::by({"BCODE"}), keep)) {
    store::Row& row = r.rows.add();
    carry(row, *tickets.front());
    Decimal m3;
    for (const auto* t : tickets) m3 += m.of(*t).lube;
    row[store::Field<Decimal>{"출하량"}] = m3;
    chart.labels.push_back(row.get(songjang::BHAP));
    chart.series[0].values.push_back(m3.to_double());
  }
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  r.chart = std::move(chart);
  return r;
}

Report by_schedule(const ReportSources& in) {
  const auto& rows = in.schedule;
  auto schema = rows.empty() ? store::Schema::from_specs(yejung::fields()) : rows.front().schema_ptr();
  // Every row of every day, by order number; rows of one number keep their days' order.
  Report r{.number = 7, .rows = store::Result(schema)};
  for (const auto& row : rows)
    if (!row.deleted()) r.rows.add(row);
  r.rows.reorder(store::Order(r.rows.rows(), build::by({"CODE"})));
  const build::Names carried = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "YE"};
  const auto defaults = yejung::fields();
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, rows, defaults));
  cols.push_back({"DATE", store::Type::date, 8, 0});
  store::Result per_order(cols, "yejung");
  build::Carry carry(carried);
  for (const auto& [key, orders] :
       build::groups(r.rows.rows(), build::by({"CODE"}), [](const store::Row&) { return true; })) {
    store::Row& row = per_order.add();
    carry(row, *orders.front());
    row[store::Field<text::Date>{"DATE"}] = in.schedule_day;
  }
  r.per_order = std::move(per_order);
  for (const auto& row : r.rows.rows()) {
    r.lube_total += row.get(yejung::YE);
    if (public_sector(row)) r.ga_total += row.get(yejung::YE);
  }
  return r;
}

}  // namespace common
