/*
 * Parses, checks, prints and counts calendar dates, with year 0 standing for the empty date. Both
 * parsers pass through valid(), so they give a real day, the empty date or nothing. Day arithmetic
 * runs through julian() and from_julian(), where the empty date is 0.
 */
#include "platform/text/date.h"

#include <fmt/format.h>

#include <cctype>

namespace text {

bool Date::valid(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= days_in_month(y, m);
}

int Date::days_in_month(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return days[m - 1] + (m == 2 && leap ? 1 : 0);
}

namespace {
// A sign or blank fails. Callers pass at most four characters, so v cannot overflow.
std::optional<int> digits(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

std::optional<Date> Date::from_dbf(std::string_view s) {
  // The explicit length 2 keeps the NUL in the set. Blank input of any length, even none, gives
  // the empty date before the size test.
  if (s.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return Date{};
  if (s.size() != 8) return std::nullopt;
  auto y = digits(s.substr(0, 4)), m = digits(s.substr(4, 2)), d = digits(s.substr(6, 2));
  if (!y || !m || !d || !valid(*y, *m, *d)) return std::nullopt;
  return Date(*y, *m, *d);
}

std::optional<Date> Date::from_text(std::string_view s) {
  std::string compact;
  for (char c : s) {
    if (c == '.' || c == '-' || c == '/' || c == ' ') continue;
    compact += c;
  }
  // Months and days need both digits: "2004.5.31" shrinks to seven characters and is refused.
  if (compact.size() != 8) return std::nullopt;
  auto d = from_dbf(compact);
  if (d && d->empty()) return std::nullopt;
  return d;
}

std::string Date::dbf() const {
  return empty() ? std::string(8, ' ') : fmt::format("{:04}{:02}{:02}", y_, m_, d_);
}
std::string Date::text() const {
  return empty() ? std::string() : fmt::format("{:04}.{:02}.{:02}", y_, m_, d_);
}
std::string Date::stamp() const { return fmt::format("{:02}{:02}{:02}", y_ % 100, m_, d_); }

// Years start in March here, which puts the leap day last; January and February count as months 10
// and 11 of the year before. 2000.01.01 has a = 1, y = 6799, m = 10 and gives 2451545.
std::int64_t Date::julian() const {
  if (empty()) return 0;
  // Fliegel and Van Flandern's day number of the Gregorian calendar.
  std::int64_t a = (14 - m_) / 12, y = y_ + 4800 - a, m = m_ + 12 * a - 3;
  return d_ + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

Date Date::from_julian(std::int64_t jdn) {
  if (jdn <= 0) return Date{};
  // Undoes julian(): e is the day within the March-based year, from 0, and m / 10 carries January
  // and February into the next calendar year.
  std::int64_t a = jdn + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
  std::int64_t d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
  return Date(static_cast<int>(100 * b + d - 4800 + m / 10), static_cast<int>(m + 3 - 12 * (m / 10)),
              static_cast<int>(e - (153 * m + 2) / 5 + 1));
}

std::string DateTime::text() const {
  if (date.empty()) return {};
  return fmt::format("{} {:02}:{:02}:{:02}", date.text(), hour(), minute(), second());
}

}  // namespace text
