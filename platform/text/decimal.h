// Exact decimal quantities (m³, weights, money). A value is a 64-bit count of units of
// 10^-scale; sums and differences never pick up binary rounding.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

class Decimal {
 public:
  static constexpr int max_scale = 9;

  constexpr Decimal() = default;
  constexpr Decimal(std::int64_t whole) : units_(whole), scale_(0) {}  // NOLINT: integers are decimals
  static constexpr Decimal from_units(std::int64_t units, int scale) {
    Decimal d;
    d.units_ = units;
    d.scale_ = scale;
    return d;
  }

  /// Parses "12", "-3.50", " 6.5 ", ".5". Empty or blank text is zero.
  static std::optional<Decimal> parse(std::string_view text);
  /// As parse, but throws Fault::bad_value for text that is no number.
  static Decimal from_text(std::string_view text);

  std::int64_t units() const { return units_; }
  int scale() const { return scale_; }
  bool is_zero() const { return units_ == 0; }
  bool negative() const { return units_ < 0; }

  /// Rounded half away from zero to `decimals` places.
  Decimal rounded(int decimals) const;
  /// The value with `decimals` places, exact when it already has no more.
  std::int64_t units_at(int decimals) const;
  double to_double() const;
  /// Truncated toward zero.
  std::int64_t whole() const;

  /// Plain text with exactly `decimals` places ("6.50"); -1 keeps the value's own scale.
  std::string to_string(int decimals = -1) const;

  Decimal operator-() const { return from_units(-units_, scale_); }
  Decimal& operator+=(const Decimal& o);
  Decimal& operator-=(const Decimal& o);
  friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
  friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  /// Quotient rounded half away from zero to `decimals` places. Division by zero gives 0.
  static Decimal divide(const Decimal& a, const Decimal& b, int decimals);

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

 private:
  std::int64_t units_ = 0;
  int scale_ = 0;
};

}  // namespace text
