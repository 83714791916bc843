// What the screens of the two weighing variants differ in, beside the rules' table (variant.h):
// the columns they show, their questions and the way they add a row. No screen asks which plant
// it serves; it reads its difference here.
#pragma once

#include <string_view>

#include "weighing/rules/variant.h"

namespace weighing {

struct ScreenVariant {
  const Variant& rules;
  /// Gravel bins whose grading interchange the band grid and the invoice list show, and whose
  /// surface moisture the invoice list shows: 4, or 2.
  int shown_gravel;
  bool list_shows_slot;               ///< the invoice list's "M" column
  std::string_view designation_mask;  ///< the invoice list's 규격명 and 차번호 (empty: free text)
  std::string_view truck_mask;
  std::string_view replace_question;  ///< when the day's invoice file exists already
  bool staging_kept_on_no;            ///< SUPPAN keeps its rows when the old file is kept
  bool new_design_row_coded_9999;     ///< an added design row takes code 9999, last in code order
  bool import_right_click_edits;      ///< a right-click on "자료읽기" opens the screens' source
  // Group heads over the correction columns.
  std::string_view water_head;                        ///< over the reclaimed water, when it has one
  std::string_view list_sand_head, list_gravel_head;  ///< the invoice list's moisture, by bin kind
  std::string_view list_grading_head;
};

const ScreenVariant& screen_variant_of(int plant);

}  // namespace weighing
