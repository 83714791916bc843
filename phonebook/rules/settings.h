// What the settings record means to the rest of the phone book.
#pragma once

#include <optional>
#include <string>

#include "platform/store/row.h"

namespace phonebook {

/// The kind of line the next call goes out on; not stored, local on every opening.
enum class LineKind { local, long_distance };

struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// "255" is red: red + 256 green + 65536 blue, in decimal digits. Nothing for other text.
std::optional<Rgb> colour_of(const std::string& digits);
std::string digits_of(const Rgb& colour);

/// The outside-line digit of `kind`, trimmed; empty when none is set.
std::string outside_digit(const store::Row& settings, LineKind kind);
/// The speaker choice 1..4 (anything else counts as the middle one) and the port 1..5.
int speaker(const store::Row& settings);
int port(const store::Row& settings);

}  // namespace phonebook
