// The water targets of a load: the design water, less the aggregates' surface water and the
// admixtures' dilution water, split over the two water scales and raised by the reclaimed-water
// percentages.
#pragma once

#include <string_view>

#include "weighing/rules/variant.h"

namespace weighing {

struct WaterInput {
  double w1_design = 0, w2_design = 0;    ///< the design's two water fields, kg per m³
  std::string_view source;                ///< PP wqc: "QC" the design splits the water itself
  std::string_view mode;                  ///< PP w1w2: "W1/W2", "W1" or "W2"
  double r1 = 0, r2 = 0;                  ///< the W1:W2 ratio of the settings
  double surface = 0;                     ///< surface water of the aggregates
  double dilution1 = 0, dilution2 = 0;    ///< water in the diluted AD1 and AD2
  double reclaimed1 = 0, reclaimed2 = 0;  ///< % added to W1 and W2
};

enum class WaterFault { none, settings_ratio, design_ratio, mode };

struct WaterTargets {
  double w1 = 0, w2 = 0;  ///< kg per m³
  WaterFault fault = WaterFault::none;
};

WaterTargets water_targets(const WaterInput& in, const Variant& v);

}  // namespace weighing
