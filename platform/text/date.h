// Calendar dates, day stamps and date-times as the day files store and show them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

class Date {
 public:
  constexpr Date() = default;  ///< the empty date
  constexpr Date(int year, int month, int day) : y_(year), m_(month), d_(day) {}

  static bool valid(int year, int month, int day);
  static int days_in_month(int year, int month);

  /// "20040531" as a DBF D field holds it; blanks give the empty date, nonsense nothing.
  static std::optional<Date> from_dbf(std::string_view yyyymmdd);
  /// "2004.05.31" (also with '-' or '/' between, or none); nothing when invalid.
  static std::optional<Date> from_text(std::string_view text);
  static Date from_julian(std::int64_t jdn);

  bool empty() const { return y_ == 0; }
  int year() const { return y_; }
  int month() const { return m_; }
  int day() const { return d_; }

  std::string dbf() const;    ///< "20040531", eight blanks when empty
  std::string text() const;   ///< "2004.05.31", empty when empty
  std::string stamp() const;  ///< day stamp "040531" of the day-file names
  std::int64_t julian() const;
  Date plus_days(int n) const { return from_julian(julian() + n); }

  friend auto operator<=>(const Date&, const Date&) = default;

 private:
  int y_ = 0, m_ = 0, d_ = 0;
};

/// A moment to the millisecond, as T fields store it.
struct DateTime {
  Date date;
  int millis = 0;  ///< since midnight

  int hour() const { return millis / 3'600'000; }
  int minute() const { return millis / 60'000 % 60; }
  int second() const { return millis / 1000 % 60; }
  /// "2004.05.31 14:05:09"
  std::string text() const;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace text
