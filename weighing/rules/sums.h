// The m³ and the weight of every material, summed over batches, loads or a day.
#pragma once

#include <array>

#include "platform/text/decimal.h"
#include "weighing/rules/materials.h"

namespace weighing {

struct Sums {
  text::Decimal m3;
  std::array<text::Decimal, material_count> weight{};

  text::Decimal& operator[](Material m) { return weight[static_cast<std::size_t>(m)]; }
  const text::Decimal& operator[](Material m) const { return weight[static_cast<std::size_t>(m)]; }
  Sums& operator+=(const Sums& o) {
    m3 += o.m3;
    for (std::size_t i = 0; i < weight.size(); ++i) weight[i] += o.weight[i];
    return *this;
  }
};

}  // namespace weighing
