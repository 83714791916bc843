// The catalogue of the report form: each report's number, button, heading, layout and the
// columns its grid shows. One table, read by the form, the printing and the tests.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace common {

/// The header colours of the trucks report group its columns.
enum class HeadTone { plain, truck, period, month };

struct GridColumnDef {
  std::string_view caption;
  std::string_view field;
  std::string_view mask;
  int width;
  HeadTone tone = HeadTone::plain;
  bool summed = false;  ///< a box under the column shows its sum
};

struct ReportDef {
  int number;
  std::string_view button;   ///< the form's button
  std::string_view heading;  ///< the heading label and the printout's title
  std::string_view layout;   ///< the layout in print\ and the key of its approval boxes
  std::vector<GridColumnDef> columns;
  bool counts_receipts = false;  ///< a count box under the last column shows CNT1_TOTAL
};

/// Reports 1, 3, 4, 5, 6, 7 and 8, in button order.
std::span<const ReportDef> report_catalogue();
/// Throws text::Failure (program) for a number that is no report.
const ReportDef& report_def(int number);

}  // namespace common
