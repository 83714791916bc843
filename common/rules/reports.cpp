/*
 * Picks the builder for a report number and adds up a column of a finished report.
 */
#include "common/rules/reports.h"

#include "platform/text/failure.h"

namespace common {

Report build_report(int number, const ReportSources& in) {
  switch (number) {
    case 1:
      return by_customer(in);
    case 3:
      return by_receipt(in);
    case 4:
      return by_mix(in);
    case 5:
      return by_truck(in);
    case 6:
      return customer_detail(in);
    case 7:
      return by_schedule(in);
    case 8:
      return truck_detail(in);
    default:
      throw text::Failure(text::Fault::program, "없는 보고서입니다: " + std::to_string(number));
  }
}

text::Decimal column_sum(const Report& report, std::string_view field) {
  // The column is looked up once and then read by position. Every row counts, with no test for a
  // delete mark; without rows the total keeps its starting value.
  int c = report.rows.schema().column(field, report.rows.schema().origin());
  text::Decimal total;
  for (const auto& r : report.rows.rows()) total += r.number(c);
  return total;
}

}  // namespace common
