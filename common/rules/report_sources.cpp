/*
 * Moves report data between the session's tables, the station's day files and the working folder.
 * gather_report_data reads the schedule copy as it stands, so a refill by refill_scratch_copies
 * has to come before it; the gathered data feeds the reports, whose results save_report_files
 * writes.
 */
#include "common/rules/report_sources.h"

#include "common/rules/report_context.h"
#include "common/rules/session.h"
#include "platform/report/xls/write_xls.h"

namespace common {
using model::Area;

// The returned function keeps a reference to `s`, which must outlive it, but its own copy of
// `root`: a later change of the configuration does not reach that path.
DayFileAt station_day_files(const Session& s) {
  std::string root = s.config.sha_d + "\\" + s.config.def_dir + "DISPO\\";
  return [&s, root](model::DayFile kind, text::Date day) {
    return s.local(root + std::string(model::day_folder(kind)) + "\\" + model::day_file_name(kind, day));
  };
}

void refill_scratch_copies(Session& s) {
  auto refill = [&s](Area scratch, Area day) {
    std::vector<store::Row> rows = s.at(day).table().rows();
    store::Table& copy = s.open(scratch, store::Mode::exclusive).table();
    if (scratch == Area::schedule_scratch)
      copy.set_standalone_indexes({{s.local("idx\\YF_IDX.IDX"), {"YF_IDX", "CODE"}}});
    // Emptied first, or the rows of an earlier refill would stay beside the new ones.
    copy.zap();
    for (const auto& r : rows) copy.append(r);
    s.open(scratch);
  };
  refill(Area::ticket_scratch, Area::tickets);
  refill(Area::schedule_scratch, Area::schedule);
}

ReportData gather_report_data(Session& s, const ReportContext& c) {
  DayFileAt at = station_day_files(s);
  ReportData d{.month = gather_month(c.period, at), .schedule_day = c.schedule_day};
  d.figures = month_figures(d.month);
  d.water = gather_days(model::DayFile::water_trips, d.month.month, at);
  if (!s.ws.is_open(static_cast<int>(Area::schedule_scratch))) s.open(Area::schedule_scratch);
  d.schedule = s.at(Area::schedule_scratch).table().rows();
  return d;
}

void save_report_files(const std::filesystem::path& work, const Report& r) {
  // Scratch copies built again from the books at every showing: they need not wait for the disk.
  const bool durable = false;
  // The schedule report returns from this branch, so an existing myResult.DBF is left untouched.
  if (r.per_order) {
    std::filesystem::create_directories(work / "imsi");
    r.per_order->save(work / "imsi" / "yejung.DBF", durable);
    return;
  }
  r.rows.save(work / "myResult.DBF", durable);
  if (r.number == 6) xls::write_xls(work / "거래상세.xls", r.rows, "거래상세", durable);
}

}  // namespace common
