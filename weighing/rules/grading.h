// Aggregates as the bins hold them. A gravel bin holds some sand and a sand bin some gravel, so
// the amounts a design asks for are solved back into what each bin must give, and each bin's
// surface water is weighed on top of its dry weight (and taken off the water later).
#pragma once

#include <array>
#include <optional>

#include "weighing/rules/corrections.h"

namespace weighing {

/// Bins G1, G2, G3, G4, S1, S2, in this order.
using SixBins = std::array<double, 6>;

struct AggregateTargets {
  SixBins target{};          ///< kg per m³ to weigh from each bin, whole kg
  double surface_water = 0;  ///< their surface water together, kg per m³, not rounded
};

/// `design` the amounts per m³; `wet` the wet method (moisture of the wet weight) in place of
/// the saturated-surface-dry one. Nothing when the interchange percentages leave no solution
/// (a bin whose shares of other sizes reach 100 %).
std::optional<AggregateTargets> aggregate_targets(const SixBins& design, const Corrections& c, bool wet);

}  // namespace weighing
