/*
 * Turns stored values into the four kinds of datum and fixes the rules for them: what reads as a
 * number, what is empty and how two values are ordered. Expressions, conditions and totals all
 * rest on these rules, so a change here shifts what reports print and add up.
 */
#include "platform/report/datum.h"

#include <algorithm>

#include "platform/text/cp949.h"

namespace report {

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// Two names are the same when neither sorts before the other. Bytes outside A to Z, such as those
// of Hangul, compare as they are.
bool Caseless::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

Datum from_value(const store::Value& v) {
  struct {
    Datum operator()(const std::string& s) const { return s; }
    Datum operator()(const text::Decimal& d) const { return d; }
    Datum operator()(const text::Date& d) const { return d; }
    Datum operator()(bool b) const { return b; }
    Datum operator()(const text::DateTime& t) const { return t.text(); }
    Datum operator()(const store::Memo& m) const { return m.text; }
    Datum operator()(const store::Blob&) const { return std::string(); }
  } convert;
  return std::visit(convert, v);
}

std::string plain_text(const Datum& d) {
  struct {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const text::Decimal& n) const { return n.to_string(); }
    std::string operator()(const text::Date& t) const { return t.text(); }
    std::string operator()(bool b) const { return b ? "Y" : "N"; }
  } convert;
  return std::visit(convert, d);
}

std::optional<text::Decimal> as_number(const Datum& d) {
  if (auto* n = std::get_if<text::Decimal>(&d)) return *n;
  if (auto* s = std::get_if<std::string>(&d)) {
    // Blank text gives nothing rather than zero, which leaves the choice to the caller.
    if (text::trim(*s).empty()) return std::nullopt;
    return text::Decimal::parse(*s);
  }
  return std::nullopt;
}

bool is_empty(const Datum& d) {
  if (auto* s = std::get_if<std::string>(&d)) return text::trim(*s).empty();
  // The number 0 is empty, but the text "0" is not.
  if (auto* n = std::get_if<text::Decimal>(&d)) return n->is_zero();
  if (auto* t = std::get_if<text::Date>(&d)) return t->empty();
  return !std::get<bool>(d);
}

std::weak_ordering compare(const Datum& a, const Datum& b) {
  // One side must be a real number: the number 10 sorts after the text "9", while the texts "10"
  // and "9" compare as texts and "10" comes first.
  if (std::holds_alternative<text::Decimal>(a) || std::holds_alternative<text::Decimal>(b)) {
    auto x = as_number(a), y = as_number(b);
    if (x && y) return *x <=> *y;
  }
  auto* da = std::get_if<text::Date>(&a);
  auto* db = std::get_if<text::Date>(&b);
  if (da && db) return *da <=> *db;
  std::string x = plain_text(a), y = plain_text(b);
  return text::trim_right(x) <=> text::trim_right(y);
}

}  // namespace report
