/*
 * Turns a built report into a page document by gathering the period, the month's figures, the
 * report's totals and the site's texts into named variables, then running a layout over the
 * report's rows. One overload reads the layout named in the report catalogue and hands it to the
 * other, so both compose alike.
 */
#include "common/screens/report_printing.h"

#include <fmt/format.h>

#include "common/rules/report_catalogue.h"
#include "platform/host/site.h"
#include "platform/report/layout_reader.h"

namespace common {

report::Variables report_variables(const ReportContext& c, const MonthFigures& f, const Report& r,
                                   const host::Site& site) {
  // A text the site doesn't define becomes an empty string, so its variable still exists.
  auto text_of = [&site](const char* name) {
    auto it = site.texts.find(name);
    return it == site.texts.end() ? std::string() : it->second;
  };
  report::Variables v{
      {"START_DATE", c.period.first.text()},
      {"END_DATE", c.period.last.text()},
      {"LCYY", c.period.first.text()},
      {"TMG1", f.month_private},
      {"TMG2", f.month_public},
      {"LUBE_TOTAL", r.lube_total},
      {"GA_TOTAL", r.ga_total},
      {"PO_TOTAL", f.period_three},
      {"CNT1_TOTAL", text::Decimal(r.tickets)},
      {"총회전수", text::Decimal(r.trips)},
      {"FINAME", c.finame},
      {"결재칸수", text::Decimal(c.approvals.count)},
      {"tform7", text_of("tform7")},
      {"tform8", text_of("tform8")},
      {"plant_place", text_of("plant_place")},
  };
  // Titles go in for each possible box count, not just the chosen one: n = 3 adds 결재31, 결재32 and
  // 결재33. 결재칸수 tells the layout which set applies.
  for (int n = 1; n <= max_approval_boxes; ++n)
    for (int k = 1; k <= n; ++k) v.emplace(fmt::format("결재{}{}", n, k), c.approvals.title(n, k));
  return v;
}

report::Document compose_report(const std::filesystem::path& folder, const ReportContext& c,
                                const MonthFigures& f, const Report& r, const host::Site& site) {
  std::string layout(report_def(r.number).layout);
  return compose_report(report::read_layout(folder / (layout + ".layout")), c, f, r, site);
}

report::Document compose_report(const report::Layout& l, const ReportContext& c, const MonthFigures& f,
                                const Report& r, const host::Site& site) {
  return report::compose(l, {.rows = r.rows.rows(), .variables = report_variables(c, f, r, site)});
}

}  // namespace common
