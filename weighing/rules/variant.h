// The two weighing variants, plant 1 and plant 2, are one design; this table holds everything in
// which they differ, so that every rule reads its difference here and nowhere branches on the
// plant number itself.
#pragma once

#include <span>
#include <string_view>

#include "weighing/rules/materials.h"

namespace weighing {

struct RecordLayout;

struct Variant {
  int plant;  ///< 1 or 2: the folder SUPER<plant> and the tickets' BNO

  // Tables.
  int gravel_bins;           ///< bins with band and invoice corrections: 4 or 5
  int sand_bins;             ///< 2 or 3
  int batch_columns;         ///< BATCH columns the main screen shows: 10 or 8
  bool etc_has_page;         ///< ETC carries the start page `pg`
  bool rand_has_ratio_text;  ///< RAND carries the W1:W2 ratio text `w1w2`
  bool pp_has_s_time;        ///< PP carries the settings form's `s_time`

  // Screens and programs, as the plant names them.
  std::string_view invoice_list, import, settings_form, computation, design_browse;

  // Import.
  bool ticket_code_repeats_slot;  ///< ticket 1-234 is staged as 11234 (else kept as 1-234)
  bool new_import_row_time_9999;  ///< a row added by hand starts at time 9999
  bool log_commands_rewritten;    ///< the panel's enlarge and reduce commands are rewritten
  bool fills_added_row;           ///< the row added to an empty day file takes PP row 1's band too

  // Computation.
  bool zero_slot_is_one;                 ///< mix code slot "0" reads as slot 1
  int code_chars;                        ///< the design code is the last 5 or 4 characters of BCODE
  bool bands_from_invoice;               ///< corrections from the invoice's copies, not from PP
  bool ratio_from_rand;                  ///< W1:W2 from RAND's text (and written into PP row 1)
  bool wet_method;                       ///< the invoice list's surface-water method applies
  bool dilution_on_single_water;         ///< dilution water comes off one water scale as well
  bool lone_w2_weighed_on_w1;            ///< a design with W2 only weighs it on W1
  int cement_water_decimals;             ///< cement and water weights before the step: 1 or 0
  bool draws_g5_s3;                      ///< G5 and S3 are mapped and drawn (always 0)
  std::span<const Material> totalled;    ///< materials added to HAB, DAYHAB and MONHAB
  std::span<const Material> day_fields;  ///< materials DAYHAB has a field for, in its order
  bool random_start_minute;              ///< the first batch of a load starts up to a minute late
  bool start_carries;                    ///< the previous-batch time follows the load's start
  int jitter_seconds;                    ///< batch times vary by up to 20 or 5 seconds
  bool whole_second_jitter;              ///< the variation is whole seconds
  bool strength_first_in_type;           ///< type text 240-25-12 (else 25-240-12)
  bool hab_by_design_code;               ///< HAB rows by design code and type (else by type)
  bool reset_empties_hab;                ///< "합계초기화" also empties HAB
  bool asks_for_day_total;               ///< the day total is printed on request (else always)

  // Record.
  std::string_view head_line_end;  ///< LF or CR
  int head_lines;                  ///< page head lines the counter adds: 2 or 4
  int separator_lines;             ///< 2 or 1
  bool band_change_head;           ///< the grading head is repeated when the band changes
  bool blank_truck_as_zero;        ///< a blank truck number prints "   0" (else as stored)
  const RecordLayout* layout;      ///< record_layout.h
};

/// The variant of plant 1 or 2; anything else is plant 1's.
const Variant& variant_of(int plant);

}  // namespace weighing
