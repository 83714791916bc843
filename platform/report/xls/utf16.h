// Text as the workbook stores it: UTF-16 code units, each string either "compressed" (every unit
// below 0x100, one byte each) or full two-byte units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xls {

/// UTF-8 to UTF-16; a broken byte sequence becomes U+FFFD.
std::u16string to_utf16(std::string_view utf8);

/// True when every unit fits in one byte, so the string can be stored compressed.
bool compressible(std::u16string_view s);

/// The units of `s`, one byte each when `compressed`, else two.
void put_units(std::string& out, std::u16string_view s, bool compressed);

/// A string with a one-byte count (names of fonts and sheets).
void put_short_string(std::string& out, std::u16string_view s);
/// A string with a two-byte count (number formats).
void put_string(std::string& out, std::u16string_view s);

}  // namespace xls
