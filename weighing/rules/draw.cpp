/*
 * Moves a batch target by one random number, then fits it to the scale step.
 */
#include "weighing/rules/draw.h"

#include <cstdint>

#include "weighing/rules/numbers.h"

namespace weighing {

text::Decimal draw_weight(const DrawSpec& s, double r) {
  if (s.per_m3 == 0) return text::Decimal{};
  // 0.4567 gives 456, which is even, so the weight moves up.
  bool up = static_cast<std::int64_t>(r * 1000) % 2 == 0;
  double moved = s.per_m3 * s.m3 * (1 + (up ? 1 : -1) * s.tolerance * r / 100);
  text::Decimal v = to_decimal(moved, s.decimals);
  text::Decimal rest = remainder(v, s.step);
  // With step 5, 503 leaves 3: up gives 505, down 500.
  return up ? v + s.step - rest : v - rest;
}

}  // namespace weighing
