/*
 * Works out the next customer or site code from the digits typed and the codes in use. The typed
 * digits become the block's base; next_code then follows the unbroken run of codes from that base
 * and writes the number after it in the stored form. Codes are compared as text to find the base
 * and as numbers to follow the run.
 */
#include "common/rules/code_numbering.h"

#include <algorithm>
#include <charconv>

#include "common/rules/lookup.h"

namespace common {
namespace {

// Leading blanks are allowed because written pads customer codes with them; anything after the
// digits, even a blank, makes it no number.
std::optional<long> number_of(std::string_view code) {
  auto first = code.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  code.remove_prefix(first);
  long n = 0;
  auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), n);
  if (error != std::errc() || end != code.data() + code.size()) return std::nullopt;
  return n;
}

/// The block's base: the typed digits padded with zeros; a customer base always ends in 0.
std::string base_of(Numbering n, const std::string& typed) {
  // "21" becomes "2100". With nothing typed, numbering starts at 0001.
  if (n == Numbering::sites) return typed.empty() ? "0001" : (typed + "0000").substr(0, 4);
  std::string digits = typed.empty() ? "1" : typed;
  // "2" becomes "200000", and nothing typed gives "100000".
  return (digits + "00000").substr(0, 5) + "0";
}

/// Customers right-aligned in blanks, sites filled with zeros.
std::string written(Numbering n, long code) {
  std::string digits = std::to_string(code);
  auto width = static_cast<std::size_t>(code_width(n));
  char fill = n == Numbering::sites ? '0' : ' ';
  // The min keeps the unsigned subtraction from wrapping when the number is longer than the width;
  // such a code comes out too long, which next_code checks for.
  return std::string(width - std::min(width, digits.size()), fill) + digits;
}

}  // namespace

int code_width(Numbering n) { return n == Numbering::customers ? 6 : 4; }

bool needs_number(Numbering n, std::string_view typed) {
  return static_cast<int>(without_blanks(typed).size()) != code_width(n);
}

std::optional<std::string> next_code(Numbering n, std::string_view typed, std::vector<std::string> codes) {
  std::string base = base_of(n, without_blanks(typed));
  std::sort(codes.begin(), codes.end());  // code order: by the stored bytes
  auto at = std::find(codes.begin(), codes.end(), base);
  long next = *number_of(base);
  // If the base itself is unused it is the answer, even when later codes of the block are taken.
  if (at != codes.end()) {
    long last = next;
    for (++at; at != codes.end(); ++at) {
      auto v = number_of(*at);
      // The run ends at the first gap: with 200000, 200001 and 200003 in use, the result is
      // 200002. Nothing stops it at the block's edge, so a site run through 2199 goes on to 2200.
      if (!v || *v != last + 1) break;
      last = *v;
    }
    next = last + 1;
  }
  std::string code = written(n, next);
  // After 999999 the next number has seven digits, after site 9999 five, and neither fits the
  // field.
  if (static_cast<int>(code.size()) > code_width(n)) return std::nullopt;
  return code;
}

std::string block_full_message(Numbering n) {
  return n == Numbering::customers ? "거래처 코드가 999999를 넘어 더 만들 수 없습니다."
                                   : "현장 코드가 9999를 넘어 더 만들 수 없습니다.";
}

}  // namespace common
