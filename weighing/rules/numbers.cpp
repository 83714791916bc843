#include "weighing/rules/numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace weighing {
using text::Decimal;

Decimal to_decimal(double x, int decimals) {
  double scaled = x * std::pow(10.0, decimals);
  double nudged = scaled + std::copysign(std::fabs(scaled) * 1e-12, scaled);
  return Decimal::from_units(static_cast<std::int64_t>(std::round(nudged)), decimals);
}

Decimal remainder(const Decimal& a, const Decimal& k) {
  int scale = std::max(a.scale(), k.scale());
  std::int64_t au = a.units_at(scale), ku = k.units_at(scale);
  std::int64_t q = au / ku;
  if ((au % ku != 0) && ((au < 0) != (ku < 0))) --q;  // floor, not truncation
  return Decimal::from_units(au - ku * q, scale);
}

Decimal leading_number(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool point = false;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point))) {
    point = point || s[i] == '.';
    ++i;
  }
  return Decimal::parse(s.substr(start, i - start)).value_or(Decimal{});
}

std::string place(const Decimal& v, int width, int decimals) {
  std::string s = v.rounded(decimals).to_string(decimals);
  auto w = static_cast<std::size_t>(width);
  if (s.size() > w) return std::string(w, '*');
  return std::string(w - s.size(), ' ') + s;
}

std::string place(long long v, int width) { return place(Decimal(static_cast<std::int64_t>(v)), width); }

}  // namespace weighing
