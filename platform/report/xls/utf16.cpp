/*
 * Turns UTF-8 text into UTF-16 units and appends them to record bytes. Text goes through to_utf16
 * first; put_short_string and put_string then let compressible choose one or two bytes per unit
 * and write count, flag and units in that order.
 */
#include "platform/report/xls/utf16.h"

#include "platform/report/xls/le.h"

namespace xls {
namespace {

constexpr char32_t replacement = 0xFFFD;

/// Decodes one character at `i` and moves past it; a bad sequence yields U+FFFD and one byte.
char32_t next_char(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0 || b > 0xF4 || i + extra > s.size()) return replacement;
  // The payload bits of the lead byte: for EA B5 B4 extra is 2, the mask 0x0F leaves 0xA, and the
  // loop builds U+AD74.
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return replacement;
    c = (c << 6) | (t & 0x3F);
  }
  i += extra;
  static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
  bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  // Overlong forms such as C0 80, surrogates and values past U+10FFFF are replaced; i already
  // stands past the whole sequence.
  return c < least[extra] || c > 0x10FFFF || surrogate ? replacement : c;
}

}  // namespace

std::u16string to_utf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = next_char(utf8, i);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return out;
}

bool compressible(std::u16string_view s) {
  for (char16_t u : s)
    if (u > 0xFF) return false;
  return true;
}

void put_units(std::string& out, std::u16string_view s, bool compressed) {
  for (char16_t u : s) {
    if (compressed)
      put8(out, static_cast<std::uint8_t>(u));
    else
      put16(out, u);
  }
}

void put_short_string(std::string& out, std::u16string_view s) {
  bool c = compressible(s);
  // The count is in units, not bytes, and can hold at most 255.
  put8(out, static_cast<std::uint8_t>(s.size()));
  put8(out, c ? 0 : 1);
  put_units(out, s, c);
}

void put_string(std::string& out, std::u16string_view s) {
  bool c = compressible(s);
  put16(out, static_cast<std::uint16_t>(s.size()));
  put8(out, c ? 0 : 1);
  put_units(out, s, c);
}

}  // namespace xls
