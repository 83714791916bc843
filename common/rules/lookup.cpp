/*
 * Scans a master row by row and gives back a copy of the first match, or nothing; two helpers
 * prepare the text taken from the operator.
 */
#include "common/rules/lookup.h"

#include <cctype>

namespace common {

// An empty `typed` matches the first record, since every code begins with it.
std::optional<store::Row> first_beginning_with(const store::Cursor& master,
                                               const store::Field<std::string>& code,
                                               const std::string& typed) {
  for (const auto& r : master.rows())
    if (r.get(code).starts_with(typed)) return r;
  return std::nullopt;
}

std::optional<store::Row> first_containing(const store::Cursor& master, const store::Field<std::string>& code,
                                           const std::string& part) {
  if (part.empty()) return std::nullopt;
  for (const auto& r : master.rows())
    if (r.get(code).find(part) != std::string::npos) return r;
  return std::nullopt;
}

std::optional<store::Row> first_ending_with(const store::Cursor& master,
                                            const store::Field<std::string>& code, const std::string& typed) {
  for (const auto& r : master.rows())
    if (r.get(code).ends_with(typed)) return r;
  return std::nullopt;
}

std::string without_blanks(std::string_view typed) {
  std::string out;
  for (char c : typed)
    if (c != ' ') out += c;
  return out;
}

std::string code_asked(std::string_view cell) {
  // Unsigned bytes keep isalnum within its valid range, and those from 0x80 up, as in Korean text,
  // count as letters. The cell comes back whole, hyphen and blanks included.
  for (unsigned char c : cell)
    if (std::isalnum(c) || c >= 0x80) return std::string(cell);
  return {};
}

}  // namespace common
