/*
 * Turns raw fields of the settings record into values the phone book can use, and colours into
 * decimal text and back. Only the record passed in is read; nothing is stored.
 */
#include "phonebook/rules/settings.h"

#include <charconv>

#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/tables.h"

namespace phonebook {

std::optional<Rgb> colour_of(const std::string& digits) {
  std::string d = trimmed(digits);
  long value = -1;
  auto [end, error] = std::from_chars(d.data(), d.data() + d.size(), value);
  // The end check refuses trailing text such as "12a", which from_chars alone would accept as 12.
  if (d.empty() || error != std::errc() || end != d.data() + d.size() || value < 0 || value > 0xFFFFFF)
    return std::nullopt;
  // 16744448 gives red 0, green 128, blue 255.
  return Rgb{static_cast<int>(value % 256), static_cast<int>(value / 256 % 256),
             static_cast<int>(value / 65536)};
}

std::string digits_of(const Rgb& c) { return std::to_string(c.red + 256 * c.green + 65536 * c.blue); }

std::string outside_digit(const store::Row& settings, LineKind kind) {
  return trimmed(settings.get(kind == LineKind::local ? qmxconf::LINE1 : qmxconf::LINE2));
}

int speaker(const store::Row& settings) {
  int t = settings.get(qmxconf::TONE);
  // An unset 0 or a 7 becomes 2.
  return t >= 1 && t <= 4 ? t : 2;
}

int port(const store::Row& settings) { return settings.get(qmxconf::PORTNO); }

}  // namespace phonebook
