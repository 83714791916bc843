// Code page 949 text. Stored text is CP949 bytes; the programs work in UTF-8.
// Widths, cuts and sort orders count bytes, and a cut never splits a two-byte syllable.
#pragma once

#include <string>
#include <string_view>

namespace text {

/// UTF-8 to CP949. Throws Fault::not_in_code_page for a character the code page lacks.
std::string to_cp949(std::string_view utf8);

/// CP949 to UTF-8. A broken byte sequence becomes U+FFFD rather than failing: stored files
/// written by other programs must still open.
std::string from_cp949(std::string_view cp949);

/// True when every character of `utf8` exists in the code page.
bool fits_cp949(std::string_view utf8);

/// Bytes `utf8` takes in CP949 (characters outside the code page count two).
std::size_t cp949_width(std::string_view utf8);

/// True when byte `b` starts a two-byte character.
inline bool is_lead_byte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

/// The first `width` bytes of `cp949`, keeping whole characters and padding with blanks to
/// exactly `width` bytes.
std::string fit_bytes(std::string_view cp949, std::size_t width);

/// UTF-8 text cut to at most `width` CP949 bytes, on a character boundary (no padding).
std::string cut_utf8(std::string_view utf8, std::size_t width);

/// Removes trailing blanks (and NULs, which some writers pad with).
std::string_view trim_right(std::string_view s);
std::string_view trim(std::string_view s);

/// Equality of the lookups: `left` equals `right` when it begins with it.
inline bool begins_with(std::string_view left, std::string_view right) { return left.starts_with(right); }

}  // namespace text
