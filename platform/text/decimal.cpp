/*
 * Does decimal arithmetic on 64-bit integer units with a scale, the number of decimal places:
 * 12.50 is 1250 units at scale 2. Sums and comparisons first bring both sides to the larger scale,
 * while products add the scales and round back to max_scale. Scaling, products and sums go through
 * checked helpers that throw value_too_wide; parse() returns nothing when its digits overflow.
 */
#include "platform/text/decimal.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace text {
namespace {

// n must not exceed 18, the largest power of ten that fits in 64 bits; zero or less gives 1.
constexpr std::int64_t pow10(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

std::int64_t checked_mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw Failure(Fault::value_too_wide, "숫자가 너무 큽니다.");
  return r;
}

std::int64_t checked_add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) throw Failure(Fault::value_too_wide, "숫자가 너무 큽니다.");
  return r;
}

/// Both values at the larger of the two scales.
std::pair<std::int64_t, std::int64_t> aligned(const Decimal& a, const Decimal& b, int& scale) {
  scale = std::max(a.scale(), b.scale());
  return {checked_mul(a.units(), pow10(scale - a.scale())), checked_mul(b.units(), pow10(scale - b.scale()))};
}

/// a / b rounded half away from zero.
std::int64_t round_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b, r = a % b;
  // The sign comes from the operands because q may be 0: -1 / 2 has q = 0, r = -1 and rounds to
  // -1.
  if (r != 0 && 2 * (r < 0 ? -r : r) >= (b < 0 ? -b : b)) q += ((a < 0) != (b < 0)) ? -1 : 1;
  return q;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view s) {
  s = trim(s);
  // Blank text counts as zero, but a lone sign or point has no digits and is refused below.
  if (s.empty()) return Decimal{};
  bool neg = false;
  if (s.front() == '-' || s.front() == '+') {
    neg = s.front() == '-';
    s.remove_prefix(1);
    s = trim(s);
  }
  std::int64_t units = 0;
  int scale = -1, digits = 0;
  for (char c : s) {
    if (c == '.' && scale < 0) {
      scale = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Extra places are dropped, not rounded, yet the test above still refuses a non-digit among
    // them.
    if (scale >= max_scale) continue;  // further places are below our resolution
    if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units))
      return std::nullopt;
    ++digits;
    if (scale >= 0) ++scale;
  }
  if (digits == 0) return std::nullopt;
  return from_units(neg ? -units : units, scale < 0 ? 0 : scale);
}

Decimal Decimal::from_text(std::string_view s) {
  auto d = parse(s);
  if (!d) throw Failure(Fault::bad_value, "숫자가 아닙니다: " + std::string(s));
  return *d;
}

Decimal Decimal::rounded(int decimals) const {
  if (decimals >= scale_) return *this;
  return from_units(round_div(units_, pow10(scale_ - decimals)), decimals);
}

// rounded() never adds places, so the multiplication supplies them: 1.5 at three decimals gives
// 1500, and 1.255 at two gives 126.
std::int64_t Decimal::units_at(int decimals) const {
  Decimal r = rounded(decimals);
  return checked_mul(r.units_, pow10(decimals - r.scale_));
}

double Decimal::to_double() const { return static_cast<double>(units_) / static_cast<double>(pow10(scale_)); }

std::int64_t Decimal::whole() const { return units_ / pow10(scale_); }

std::string Decimal::to_string(int decimals) const {
  if (decimals < 0) decimals = scale_;
  std::int64_t u = units_at(decimals);
  bool neg = u < 0;
  // Adding 1 before negating keeps the smallest int64 in range, as it has no positive counterpart.
  // The sign is written apart so that -0.05 keeps it although its whole part is 0.
  std::uint64_t a = neg ? static_cast<std::uint64_t>(-(u + 1)) + 1 : static_cast<std::uint64_t>(u);
  std::uint64_t p = static_cast<std::uint64_t>(pow10(decimals));
  std::string out = neg ? "-" : "";
  out += fmt::format("{}", a / p);
  if (decimals > 0) out += fmt::format(".{:0{}}", a % p, decimals);
  return out;
}

Decimal& Decimal::operator+=(const Decimal& o) {
  int s;
  auto [x, y] = aligned(*this, o, s);
  *this = from_units(checked_add(x, y), s);
  return *this;
}

Decimal& Decimal::operator-=(const Decimal& o) { return *this += -o; }

Decimal operator*(const Decimal& a, const Decimal& b) {
  // The full product must fit in 64 bits before any rounding, or this throws.
  Decimal r = Decimal::from_units(checked_mul(a.units_, b.units_), a.scale_ + b.scale_);
  return r.scale_ > Decimal::max_scale ? r.rounded(Decimal::max_scale) : r;
}

Decimal Decimal::divide(const Decimal& a, const Decimal& b, int decimals) {
  // Dividing by zero yields zero, not a failure.
  if (b.units_ == 0) return Decimal{};
  // a/b = (ua/10^sa)/(ub/10^sb); scaled to `decimals` places: ua*10^(decimals+sb-sa)/ub.
  int shift = decimals + b.scale_ - a.scale_;
  // Scaling one side beforehand means rounding only once. 1 / 3 at two places has shift 2 and
  // gives 100 / 3 = 33, or 0.33; 1.2345 / 2 at one place has shift -3 and gives 12345 / 2000 = 6,
  // or 0.6.
  std::int64_t num = a.units_, den = b.units_;
  if (shift >= 0) {
    num = checked_mul(num, pow10(shift));
  } else {
    den = checked_mul(den, pow10(-shift));
  }
  return from_units(round_div(num, den), decimals);
}

// Compares by value, so 1.5 equals 1.50; it can throw when aligning the scales overflows.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  int s;
  auto [x, y] = aligned(a, b, s);
  return x <=> y;
}

}  // namespace text
