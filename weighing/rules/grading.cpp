/*
 * Finds what each of six bins must give so that their mixed sizes meet the design, then adds
 * surface water. aggregate_targets has shares_of build the matrix and solve resolve it, then
 * rounds bin by bin.
 */
#include "weighing/rules/grading.h"

#include <cmath>

#include "weighing/rules/numbers.h"

namespace weighing {
namespace {

constexpr int gravel = 4, sand = 2, bins = 6;

/// Entry (i, j): % of size class i in the material of bin j; columns sum to 100.
using Shares = std::array<std::array<double, bins>, bins>;

Shares shares_of(const SixBins& design, const Corrections& c) {
  Shares m{};
  for (int g = 0; g < gravel; ++g)
    for (int s = 0; s < sand; ++s) {
      // Only pairs of bins that are both in use exchange sizes. An unused bin keeps 100 on its
      // diagonal and solves to 0.
      if (design[g] == 0 || design[gravel + s] == 0) continue;
      m[gravel + s][g] = c.sand_in_gravel[g][s].to_double();
      m[g][gravel + s] = c.gravel_in_sand[s][g].to_double();
    }
  for (int j = 0; j < bins; ++j) {
    double others = 0;
    for (int i = 0; i < bins; ++i)
      if (i != j) others += m[i][j];
    // A gravel bin with 3 % and 2 % of the two sands keeps 95 % of its own size.
    m[j][j] = 100 - others;
  }
  return m;
}

/// Gauss-Jordan in natural order; the solution is in hundreds of kg.
std::optional<SixBins> solve(Shares m, SixBins rhs) {
  for (int p = 0; p < bins; ++p) {
    double pivot = m[p][p];
    // Rows are not exchanged, so a pivot near zero ends the solve.
    if (std::fabs(pivot) < 1e-9) return std::nullopt;
    for (int col = p; col < bins; ++col) m[p][col] /= pivot;
    rhs[p] /= pivot;
    for (int q = 0; q < bins; ++q) {
      if (q == p) continue;
      double f = m[q][p];
      for (int col = p; col < bins; ++col) m[q][col] -= f * m[p][col];
      rhs[q] -= f * rhs[p];
    }
  }
  return rhs;
}

double moisture(int bin, const Corrections& c) {
  return (bin < gravel ? c.moist_gravel[bin] : c.moist_sand[bin - gravel]).to_double();
}

}  // namespace

std::optional<AggregateTargets> aggregate_targets(const SixBins& design, const Corrections& c, bool wet) {
  std::optional<SixBins> x = solve(shares_of(design, c), design);
  if (!x) return std::nullopt;
  AggregateTargets out;
  for (int j = 0; j < bins; ++j) {
    double exact = (*x)[j] * 100;
    double dry = rounded(exact, 0);
    double m = moisture(j, c);
    // 950 kg dry at 5 % carries 50 kg by the wet method and 47.5 kg otherwise.
    double water = wet ? dry / (1 - m / 100) * m / 100 : dry * m / 100;
    out.target[j] = rounded(exact + rounded(water, 1), 0);
    out.surface_water += water;
  }
  return out;
}

}  // namespace weighing
