/*
 * Holds the constant settings of the two plants and hands out one set by plant number. Both sets
 * and their material lists have static storage, so references and spans to them stay valid for the
 * whole run. Every material in totalled must also stand in day_fields, because add_loads writes
 * each totalled material to DAYHAB, whose columns come from day_fields.
 */
#include "weighing/rules/variant.h"

#include "weighing/rules/record_layout.h"

namespace weighing {
namespace {
using enum Material;

// The order here is the column order of HAB and MONHAB; the sums reach their columns by field
// name.
constexpr Material plant1_totals[] = {G1, G2, S1, S2, C1, C2, C3, W1, W2, AD1, AD2, AD3};
// Plant 1's DAYHAB carries hg3 as well, which no load adds to.
constexpr Material plant1_day[] = {G1, G2, G3, S1, S2, C1, C2, C3, W1, W2, AD1, AD2, AD3};
// Serves as plant 2's day_fields as well, so a change here alters the columns of all three total
// tables.
constexpr Material plant2_totals[] = {G1, G2, G3, G4, G5, S1, S2, S3, C1, C2, C3, W1, W2, AD1, AD2, AD3, AD4};

// The initialisers must follow the member order of Variant, and a member left out would silently
// become zero, false or empty. Some settings belong together: ratio_from_rand relies on the text
// that rand_has_ratio_text declares, and code_chars fits the staged code, since ticket 1-234
// becomes the five characters 11234.
constexpr Variant plant1{
    .plant = 1,
    .gravel_bins = 4,
    .sand_bins = 2,
    .batch_columns = 10,
    .etc_has_page = false,
    .rand_has_ratio_text = true,
    .pp_has_s_time = true,
    .invoice_list = "SUP_SONG",
    .import = "read_day",
    .settings_form = "ss",
    .computation = "SUPER",
    .design_browse = "MIXBROW",
    .ticket_code_repeats_slot = true,
    .new_import_row_time_9999 = true,
    .log_commands_rewritten = true,
    .fills_added_row = false,
    .zero_slot_is_one = true,
    .code_chars = 5,
    .bands_from_invoice = false,
    .ratio_from_rand = true,
    .wet_method = false,
    .dilution_on_single_water = false,
    .lone_w2_weighed_on_w1 = true,
    .cement_water_decimals = 1,
    .draws_g5_s3 = false,
    .totalled = plant1_totals,
    .day_fields = plant1_day,
    .random_start_minute = false,
    .start_carries = false,
    .jitter_seconds = 20,
    .whole_second_jitter = true,
    .strength_first_in_type = false,
    .hab_by_design_code = false,
    .reset_empties_hab = false,
    .asks_for_day_total = false,
    .head_line_end = "\n",
    .head_lines = 2,
    .separator_lines = 2,
    .band_change_head = true,
    .blank_truck_as_zero = false,
    .layout = &plant1_layout,
};

// hab_by_design_code both adds the sno column and makes it part of the row key, so two design
// codes with the same type text keep separate HAB rows here, where plant 1 sums them in one.
constexpr Variant plant2{
    .plant = 2,
    .gravel_bins = 5,
    .sand_bins = 3,
    .batch_columns = 8,
    .etc_has_page = true,
    .rand_has_ratio_text = false,
    .pp_has_s_time = false,
    .invoice_list = "SUP_SONG2",
    .import = "read_day2",
    .settings_form = "ss2",
    .computation = "SUPER2",
    .design_browse = "MIXBROW2",
    .ticket_code_repeats_slot = false,
    .new_import_row_time_9999 = false,
    .log_commands_rewritten = false,
    .fills_added_row = true,
    .zero_slot_is_one = false,
    .code_chars = 4,
    .bands_from_invoice = true,
    .ratio_from_rand = false,
    .wet_method = true,
    .dilution_on_single_water = true,
    .lone_w2_weighed_on_w1 = false,
    .cement_water_decimals = 0,
    .draws_g5_s3 = true,
    .totalled = plant2_totals,
    .day_fields = plant2_totals,
    .random_start_minute = true,
    .start_carries = true,
    .jitter_seconds = 5,
    .whole_second_jitter = false,
    .strength_first_in_type = true,
    .hab_by_design_code = true,
    .reset_empties_hab = true,
    .asks_for_day_total = true,
    .head_line_end = "\r",
    .head_lines = 4,
    .separator_lines = 1,
    .band_change_head = false,
    .blank_truck_as_zero = true,
    .layout = &plant2_layout,
};

}  // namespace

const Variant& variant_of(int plant) { return plant == 2 ? plant2 : plant1; }

}  // namespace weighing
