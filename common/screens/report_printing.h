// Printing a shown report through its layout: the report variables the layouts read, the page
// composition, and the paper (the printer, or the site's PDF folder) or the preview.
#pragma once

#include <filesystem>

#include "common/rules/month_table.h"
#include "common/rules/report_context.h"
#include "common/rules/reports.h"
#include "platform/report/compose.h"
#include "platform/report/datum.h"

namespace host {
struct Site;
}

namespace common {

/// START_DATE, END_DATE, LCYY, TMG1, TMG2, LUBE_TOTAL, GA_TOTAL, PO_TOTAL, CNT1_TOTAL, 총회전수,
/// FINAME, 결재칸수, 결재11 .. 결재55, tform7, tform8 and plant_place.
report::Variables report_variables(const ReportContext& context, const MonthFigures& figures,
                                   const Report& report, const host::Site& site);

/// The report's layout `folder`\<layout>.layout run over its rows.
report::Document compose_report(const std::filesystem::path& folder, const ReportContext& context,
                                const MonthFigures& figures, const Report& report, const host::Site& site);
/// The same with the layout given, as the layout editor previews it.
report::Document compose_report(const report::Layout& layout, const ReportContext& context,
                                const MonthFigures& figures, const Report& report, const host::Site& site);

}  // namespace common
