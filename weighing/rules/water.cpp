/*
 * Works out the W1 and W2 weights from the design water, the ratio, surface and dilution water and
 * the reclaimed percentages. An unknown mode or a zero ratio returns a fault before any division,
 * so callers must check the fault before using the weights.
 */
#include "weighing/rules/water.h"

#include "platform/text/cp949.h"
#include "weighing/rules/numbers.h"

namespace weighing {
namespace {

enum class Mode { both, w1, w2, unknown };

Mode mode_of(std::string_view text) {
  text = text::trim(text);
  if (text == "W1/W2") return Mode::both;
  if (text == "W1") return Mode::w1;
  if (text == "W2") return Mode::w2;
  return Mode::unknown;
}

}  // namespace

WaterTargets water_targets(const WaterInput& in, const Variant& v) {
  WaterTargets out;
  Mode mode = mode_of(in.mode);
  if (mode == Mode::unknown) return {.fault = WaterFault::mode};
  bool qc = text::trim(in.source) == "QC";
  double r1 = qc ? in.w1_design : in.r1, r2 = qc ? in.w2_design : in.r2;
  double total = qc ? in.w1_design + in.w2_design : in.w1_design;
  // QC with a single water mode uses the design's own weights and never divides, so two zero
  // waters are no fault there.
  bool divides = !qc || mode == Mode::both;
  if (divides && r1 + r2 == 0) return {.fault = qc ? WaterFault::design_ratio : WaterFault::settings_ratio};
  // Outside QC, w1_design is the whole water: 160 at 3:1 gives 120 and 40.
  double a1 = qc ? in.w1_design : in.w1_design * r1 / (r1 + r2);
  double a2 = qc ? in.w2_design : in.w1_design * r2 / (r1 + r2);

  double ws = rounded(in.surface, 1);
  double both_dilutions = in.dilution1 + in.dilution2;
  double dw = v.dilution_on_single_water ? both_dilutions : 0;
  if (a1 != 0 && a2 == 0) {
    out.w1 = a1 - ws - dw;
  } else if (a1 == 0 && a2 != 0) {
    (v.lone_w2_weighed_on_w1 ? out.w1 : out.w2) = a2 - ws - dw;
  }
  bool two = a1 != 0 && a2 != 0;
  // This mode replaces what the single-water case set: 160 less 10 surface water at 3:1, without
  // dilution, gives 112.5 and 37.5.
  if (mode == Mode::both) {
    double rest = total - ws - both_dilutions;
    out.w1 = rounded(rest * r1 / (r1 + r2), 1);
    out.w2 = rounded(rest * r2 / (r1 + r2), 1);
  } else if (mode == Mode::w1 && two) {
    out = {a1 - ws - dw, a2};
  } else if (mode == Mode::w2 && two) {
    out = {a1, a2 - ws - dw};
  }
  if (in.reclaimed1 != 0) out.w1 *= 1 + in.reclaimed1 / 100;
  if (in.reclaimed2 != 0) out.w2 *= 1 + in.reclaimed2 / 100;
  return out;
}

}  // namespace weighing
