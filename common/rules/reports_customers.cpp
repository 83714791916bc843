// The customer reports: 거래처별 (one row per order and day), 인수증별 (the same with the number of
// receipts) and 거래처상세 (one row per ticket).
#include "common/model/songjang.h"
#include "common/rules/report_build.h"
#include "common/rules/reports.h"

namespace common {
namespace {
using text::Decimal;

const build::Names order_fields = {"CODE", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "LUBE"};

/// Counted tickets dated within the period.
auto in_period(const MonthTable& m) {
  return [&m](std::size_t i) { return m.in_period(i); };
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
Report per_order(const ReportSources& in, int number, build::Names order) {
  bool receipts = number == 3;
  const MonthTable& m = in.month;
  Report r{.number = number, .rows = store::Result(order_columns(m, receipts), "myResult")};
  build::Groups groups(m.tickets, std::move(order), in_period(m));
  std::vector<build::Figure> figures = {
      {build::column(r.rows, "출하량"), std::vector<Decimal>(groups.size())}};
  if (receipts) figures.push_back({build::column(r.rows, "CNT1"), std::vector<Decimal>(groups.size())});
  groups.each([&](std::size_t t, std::size_t g) {
    figures[0].of[g] += m.facts[t].lube;
    if (receipts) figures[1].of[g] += 1;
    ++r.tickets;
  });
  build::Carry(order_fields, r.rows).rows(r.rows, m.tickets, groups, figures);
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  return r;
}

}  // namespace

Report by_customer(const ReportSources& in) {
  return per_order(in, 1, {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "CODE"});
}

Report by_receipt(const ReportSources& in) {
  return per_order(in, 3, {"SCODE", "CODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"});
}

Report customer_detail(const ReportSources& in) {
  const MonthTable& m = in.month;
  const auto defaults = songjang::fields();
  const build::Names carried = {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP",
                                "CONO",  "CNO",  "NAME",  "TIME", "LUBE",  "DATE"};
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, m.tickets, defaults));
  cols.insert(cols.end() - 1, build::m3("출하량"));
  Report r{.number = 6, .rows = store::Result(cols, "myResult")};
  // Tickets issued after midnight into the previous day's file may share a serial number with
  // the day's own; only those that share customer, site and mix as well share a row.
  build::Groups groups(m.tickets, {"DATE", "SCODE", "HCODE", "CONO", "BCODE"}, in_period(m));
  build::Figure shipped{build::column(r.rows, "출하량"), std::vector<Decimal>(groups.size())};
  groups.each([&](std::size_t t, std::size_t g) { shipped.of[g] += m.facts[t].lube; });
  build::Carry(carried, r.rows).rows(r.rows, m.tickets, groups, {shipped});
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  return r;
}

}  // namespace common
