// Where the report form takes its data from and where it leaves its files. Both programs read
// the station's day files through the share drive and folder of their configuration, the station
// its own share included; the schedule report reads the local schedule copy, which the station
// refills from its day files and the office's past-days form from its range.
#pragma once

#include <filesystem>
#include <vector>

#include "common/rules/day_range.h"
#include "common/rules/month_table.h"
#include "common/rules/reports.h"

namespace common {

class Session;
struct ReportContext;

/// The station's day files as `<sha_d>\<def_dir>DISPO\<folder>\<file>`, on this host.
DayFileAt station_day_files(const Session& s);

/// At the station: the ticket and schedule copies emptied and given every row of today's files.
void refill_scratch_copies(Session& s);

/// What the reports of one opening are built from.
struct ReportData {
  MonthTable month;
  MonthFigures figures;
  GatheredDays water;  ///< the water-truck files of the month's days
  std::vector<store::Row> schedule;
  text::Date schedule_day;
  ReportSources sources() const { return {month, figures, water.days, schedule, schedule_day}; }
};

/// Gathers the month, its water trips and the schedule copy. Throws text::Failure naming a
/// day file that cannot be read.
ReportData gather_report_data(Session& s, const ReportContext& context);

/// The files a shown report leaves in the working folder `work`: its rows as myResult.DBF (the
/// schedule report: imsi\yejung.DBF, one row an order), and for the customer detail also
/// 거래상세.xls. Each replaces the one before.
void save_report_files(const std::filesystem::path& work, const Report& report);

}  // namespace common
