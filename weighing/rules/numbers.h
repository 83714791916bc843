// The number rules of the computation and its record: rounding half away from zero, the
// remainder by a step with the step's sign, the numeric value of a text, and numbers written
// right-aligned into a place of a line (asterisks when they do not fit).
#pragma once

#include <string>
#include <string_view>

#include "platform/text/decimal.h"

namespace weighing {

/// `x` rounded half away from zero to `decimals` places. Products of decimal inputs land a hair
/// off their true value in binary, so a value within a few units of the last binary place of a
/// half counts as the half.
text::Decimal to_decimal(double x, int decimals);
inline double rounded(double x, int decimals) { return to_decimal(x, decimals).to_double(); }

/// a − k × floor(a / k): the remainder with the sign of k. `k` must not be zero.
text::Decimal remainder(const text::Decimal& a, const text::Decimal& k);

/// The value of the number a text begins with (blanks, sign, digits, point); 0 when none.
text::Decimal leading_number(std::string_view text);

/// `v` rounded to `decimals` and right-aligned in `width` characters; `width` asterisks when
/// it needs more room.
std::string place(const text::Decimal& v, int width, int decimals = 0);
std::string place(long long v, int width);

}  // namespace weighing
