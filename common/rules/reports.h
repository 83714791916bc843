// The seven reports of the report form, built from the month table (the schedule report from
// the schedule copy). Each report is a plain function of its sources: none depends on which
// report was shown before it, and none changes the month table or the period's figures.
#pragma once

#include <optional>
#include <vector>

#include "common/rules/chart_data.h"
#include "common/rules/day_range.h"
#include "common/rules/month_table.h"
#include "platform/store/result.h"

namespace common {

struct ReportSources {
  const MonthTable& month;
  const MonthFigures& figures;
  /// The water-truck files of the month's days (the trucks report).
  const std::vector<DayRows>& water;
  /// The schedule copy: the rows of the schedules of the period's days (the schedule report).
  const std::vector<store::Row>& schedule;
  text::Date schedule_day;
};

struct Report {
  int number = 0;
  /// The rows shown and printed, in report order.
  store::Result rows;
  /// The schedule report's one row per order number (imsi\yejung).
  std::optional<store::Result> per_order;
  /// The figures this report shows and prints: LUBE_TOTAL and GA_TOTAL are the period's m³
  /// except in the trucks report (the last day's) and the schedule report (m³ scheduled).
  text::Decimal lube_total, ga_total;
  int tickets = 0;  ///< CNT1_TOTAL: counted tickets of the period (receipts report)
  int trips = 0;    ///< 총회전수: counted tickets with m³ on the last day (trucks report)
  std::optional<ChartData> chart;
};

/// Report `number` (1, 3, 4, 5, 6, 7 or 8). Throws text::Failure (program) for another number.
Report build_report(int number, const ReportSources& in);

/// The sum of a number column over the report's rows.
text::Decimal column_sum(const Report& report, std::string_view field);

// One builder per report; build_report chooses.
Report by_customer(const ReportSources& in);      // 1 거래처별
Report by_receipt(const ReportSources& in);       // 3 인수증별
Report by_mix(const ReportSources& in);           // 4 규 격 별
Report by_truck(const ReportSources& in);         // 5 차 량 별
Report customer_detail(const ReportSources& in);  // 6 거래처상세
Report by_schedule(const ReportSources& in);      // 7 예정현황
Report truck_detail(const ReportSources& in);     // 8 차량상세

}  // namespace common
