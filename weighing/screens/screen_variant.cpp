/*
 * Holds the two fixed tables of screen differences, one for each plant, and picks between them by
 * plant number. Each table also carries the rules' variant of its plant, so screens and rules are
 * chosen together.
 */
#include "weighing/screens/screen_variant.h"

namespace weighing {
namespace {

const ScreenVariant plant1{
    .rules = variant_of(1),
    .shown_gravel = 4,
    .list_shows_slot = true,
    .designation_mask = "",
    .truck_mask = "",
    .replace_question = " 기존 화일 존재\n자료 변경 할까요?",
    .staging_kept_on_no = true,
    .new_design_row_coded_9999 = false,
    .import_right_click_edits = false,
    .water_head = "",
    .list_sand_head = "",
    .list_gravel_head = "",
    .list_grading_head = "입도율 입력(%)",
};

const ScreenVariant plant2{
    .rules = variant_of(2),
    .shown_gravel = 2,
    .list_shows_slot = false,
    .designation_mask = "99-999-99XXX",
    .truck_mask = "9999",
    .replace_question = " 기존 화일 존재\n자료를 변경 할까요?",
    .staging_kept_on_no = false,
    .new_design_row_coded_9999 = true,
    .import_right_click_edits = true,
    .water_head = "물",
    .list_sand_head = " 모     래",
    .list_gravel_head = "골 재",
    .list_grading_head = "입  도  율   입  력  (%)",
};

}  // namespace

// Only 2 gives the second table; 1 and every other number give the first. The reference is to a
// constant of this file and stays valid.
const ScreenVariant& screen_variant_of(int plant) { return plant == 2 ? plant2 : plant1; }

}  // namespace weighing
