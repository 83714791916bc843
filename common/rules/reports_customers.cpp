// The customer reports: 거래처별 (one row per order and day), 인수증별 (the same with the number of
// receipts) and 거래처상세 (one row per ticket).
#include "common/model/songjang.h"
#include "common/rules/report_build.h"
#include "common/rules/reports.h"

namespace common {
namespace {
using build::by;
using text::Decimal;

const store::Field<Decimal> SHIPPED{"출하량"};
const store::Field<int> RECEIPTS{"CNT1"};
const build::Names order_fields = {"CODE", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "LUBE"};

/// Counted tickets dated within the period.
auto in_period(const MonthTable& m) {
  return [&m](const store::Row& t) { return m.in_period(t); };
}

std::vector<store::FieldSpec> order_columns(const MonthTable& m, bool receipts) {
  const auto defaults = songjang::fields();
  std::vector<store::FieldSpec> cols;
  for (auto f : order_fields) cols.push_back(build::like(f, m.tickets, defaults));
  cols.push_back(build::m3("출하량"));
  if (receipts) cols.push_back(build::tally("CNT1"));
  return cols;
}

/// One row per order of a day: the order number with its customer, site and mix.
Report per_order(const ReportSources& in, int number, const store::KeyFn& order) {
  bool receipts = number == 3;
  Report r{.number = number, .rows = store::Result(order_columns(in.month, receipts), "myResult")};
  build::Carry carry(order_fields);
  for (const auto& [key, tickets] : build::groups(in.month.tickets, order, in_period(in.month))) {
    store::Row& row = r.rows.add();
    carry(row, *tickets.front());
    Decimal m3;
    for (const auto* t : tickets) m3 += in.month.of(*t).lube;
    row[SHIPPED] = m3;
    if (receipts) row[RECEIPTS] = static_cast<int>(tickets.size());
    r.tickets += static_cast<int>(tickets.size());
  }
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  return r;
}

}  // namespace

Report by_customer(const ReportSources& in) {
  return per_order(in, 1, by({"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "CODE"}));
}

Report by_receipt(const ReportSources& in) {
  return per_order(in, 3, by({"SCODE", "CODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"}));
}

Report customer_detail(const ReportSources& in) {
  const auto defaults = songjang::fields();
  const build::Names carried = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP",
                                "CONO",  "CNO",  "NAME",  "TIME", "LUBE",  "DATE"};
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, in.month.tickets, defaults));
  cols.insert(cols.end() - 1, build::m3("출하량"));
  Report r{.number = 6, .rows = store::Result(cols, "myResult")};
  // Tickets issued after midnight into the previous day's file may share a serial number with
  // the day's own; only those that share customer, site and mix as well share a row.
  auto key = by({"DATE", "SCODE", "HCODE", "CONO", "BCODE"});
  build::Carry carry(carried);
  int shipped = build::column(r.rows, "출하량");
  auto groups = build::groups(in.month.tickets, key, in_period(in.month));
  r.rows.rows().reserve(groups.size());
  for (const auto& [k, tickets] : groups) {
    store::Row& row = r.rows.add();
    carry(row, *tickets.front());
    Decimal m3;
    for (const auto* t : tickets) m3 += in.month.of(*t).lube;
    row.set_value(shipped, m3);
  }
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  return r;
}

}  // namespace common
