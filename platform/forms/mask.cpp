/*
 * A number mask keeps only counts of places and judges the text as a whole: number_prefix_ok()
 * while it is typed, format_number() for what is shown. A text mask works by byte position:
 * laid_out() builds a text that put() and erase_before() then change in place. Byte p of that text
 * belongs to byte p of the pattern, so each change replaces bytes by equally many and the length
 * stays width(). Characters are stepped over with unit(), so that both bytes of a syllable are
 * treated together.
 */
#include "platform/forms/mask.h"

#include <algorithm>
#include <cctype>

#include "platform/text/cp949.h"
#include "platform/text/decimal.h"

namespace forms {
namespace {
// X takes any character in either case, as the plant's masks write it both ways ("9x9").
bool placeholder(char m) {
  return m == '9' || m == '#' || m == 'X' || m == 'x' || m == 'A' || m == 'N' || m == '!';
}
/// Placeholders that take a letter, and so a Hangul syllable.
bool takes_letters(char m) { return m == 'X' || m == 'x' || m == 'A' || m == 'N' || m == '!'; }

/// Bytes of the character of `text` that begins at `i`.
int unit(std::string_view text, std::size_t i) {
  // A lead byte that ends the text counts as one byte, so that no caller reaches past the end.
  return text::is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}
}  // namespace

// "9999.99" gives 4 whole places and 2 decimals; without a point there are no decimals. Other
// characters before the point, such as a comma, are not counted. An empty pattern leaves the whole
// places without limit.
Mask::Mask(std::string_view pattern, bool number) : pattern_(pattern), number_(number) {
  if (!number_ || pattern_.empty()) return;
  auto point = pattern_.find('.');
  std::string_view whole = std::string_view(pattern_).substr(0, point);
  whole_ = 0;
  for (char c : whole)
    if (c == '9' || c == '#') ++whole_;
  decimals_ = point == std::string::npos ? 0 : static_cast<int>(pattern_.size() - point - 1);
}

void Mask::fit_field(int width, int decimals) {
  if (width <= 0) return;
  if (!number_) {
    // A mask whose literals the field leaves out ("99:99" over four bytes) keeps its layout.
    auto places = std::count_if(pattern_.begin(), pattern_.end(), placeholder);
    if (places > width) pattern_.resize(static_cast<std::size_t>(width));
    return;
  }
  // The point takes a byte of the field too: width 6 with 2 decimals leaves 6 - 3 = 3 whole
  // places, so a mask of 4 goes down to 3. At least one place always remains.
  int room = std::max(width - (decimals > 0 ? decimals + 1 : 0), 1);
  whole_ = whole_ < 0 ? room : std::min(whole_, room);
}

// Unfinished texts pass: "", "-" and "12." are all accepted. Under "9999.99", "12345" fails on its
// whole places and "1.234" on its decimals.
bool Mask::number_prefix_ok(std::string_view t) const {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  int whole = 0, frac = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c == '.' && !point && decimals_ > 0) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      point ? ++frac : ++whole;
    } else {
      return false;
    }
  }
  return (whole_ < 0 || whole <= whole_) && frac <= decimals_;
}

std::optional<std::string> Mask::format_number(std::string_view typed) const {
  auto d = text::Decimal::parse(typed);
  if (!d) return std::nullopt;
  std::string s = d->to_string(decimals_);
  std::string_view digits = s;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  auto whole =
      static_cast<int>(digits.find('.') == std::string_view::npos ? digits.size() : digits.find('.'));
  // The sign was taken off above, so "-1234.00" counts 4 places. A mask with no whole places
  // (".99") still admits one digit before the point, as in "0.50".
  if (whole_ >= 0 && whole > std::max(whole_, 1)) return std::nullopt;
  return s;
}

// Any position outside the mask is no slot, so callers may ask about p + 1 or width() without a
// check of their own.
bool Mask::is_slot(int p) const { return p >= 0 && p < width() && placeholder(pattern_[p]); }

std::optional<char> Mask::accept(int p, char c) const {
  if (!is_slot(p)) return std::nullopt;
  auto u = static_cast<unsigned char>(c);
  switch (pattern_[p]) {
    case '9':
      if (std::isdigit(u)) return c;
      return std::nullopt;
    case '#':
      if (std::isdigit(u) || c == ' ' || c == '-' || c == '+') return c;
      return std::nullopt;
    case 'A':
      if (std::isalpha(u) || u >= 0x80) return c;
      return std::nullopt;
    case 'N':
      if (std::isalnum(u) || u >= 0x80) return c;
      return std::nullopt;
    case '!':
      return static_cast<char>(std::toupper(u));
    // X and x arrive here; literals were turned away above.
    default:
      return c;
  }
}

std::string Mask::blank_text() const {
  std::string s = pattern_;
  for (int i = 0; i < width(); ++i)
    if (is_slot(i)) s[i] = ' ';
  return s;
}

std::string Mask::laid_out(std::string_view value) const {
  std::string out = blank_text();
  // A stored text may stop short of the mask ("25-240-15" of "99-999-99XXX"): the literals it
  // reaches decide.
  bool carries_literals = true;
  // "25-240" under "99-999" has the hyphen where the mask does, so it is skipped in the value as
  // well. "25240" has a 2 there, so all its characters go into placeholders; both become "25-240".
  for (int i = 0; i < width() && i < static_cast<int>(value.size()) && carries_literals; ++i)
    if (!is_slot(i) && value[i] != pattern_[i]) carries_literals = false;
  std::size_t v = 0;
  for (int i = 0; i < width() && v < value.size();) {
    if (!is_slot(i)) {
      if (carries_literals) ++v;
      ++i;
      continue;
    }
    int n = unit(value, v);
    // The rest stays blank. Characters are not tested against the kind of their placeholder here;
    // only put() does that.
    if (n == 2 && !is_slot(i + 1)) break;  // a syllable is never split
    out.replace(static_cast<std::size_t>(i), static_cast<std::size_t>(n), value.substr(v, n));
    i += n;
    v += static_cast<std::size_t>(n);
  }
  return out;
}

bool Mask::takes_wide(int p) const {
  return is_slot(p) && is_slot(p + 1) && takes_letters(pattern_[p]) && takes_letters(pattern_[p + 1]);
}

// The range is half open. With a syllable in bytes 0 and 1, writing byte 1 alone blanks both
// first; otherwise the lead byte left behind would pair with the new character. Characters wholly
// inside the range are left for the caller to overwrite. The scan starts at 0 because a byte in
// mid-text does not show whether it begins a character.
void Mask::blank_cut(std::string& text, int from, int to) const {
  for (std::size_t i = 0; i < text.size();) {
    auto n = static_cast<std::size_t>(unit(text, i));
    auto begin = static_cast<int>(i), end = static_cast<int>(i + n);
    bool overlaps = begin < to && end > from;
    if (overlaps && (begin < from || end > to)) text.replace(i, n, n, ' ');
    i += n;
  }
}

std::optional<int> Mask::put(std::string& text, int position, std::string_view character) const {
  // With no placeholder left this is width(), which both branches below refuse before `text` is
  // touched.
  int at = next_slot(position);
  if (character.size() == 2) {
    if (!takes_wide(at)) return std::nullopt;
    blank_cut(text, at, at + 2);
    text.replace(static_cast<std::size_t>(at), 2, character);
    return next_slot(at + 2);
  }
  auto c = character.size() == 1 ? accept(at, character[0]) : std::nullopt;
  if (!c) return std::nullopt;
  blank_cut(text, at, at + 1);
  text[static_cast<std::size_t>(at)] = *c;
  return next_slot(at + 1);
}

int Mask::erase_before(std::string& text, int position) const {
  int at = previous_slot(position);
  if (at < 0) return -1;
  // The placeholder may hold the second byte of a syllable. With one in bytes 3 and 4 and
  // `position` 5, `at` is 4, both bytes are blanked and 3 is returned.
  for (std::size_t i = 0; i < text.size();) {  // the character that holds the placeholder
    auto n = static_cast<std::size_t>(unit(text, i));
    if (static_cast<int>(i + n) > at) {
      text.replace(i, n, n, ' ');
      return static_cast<int>(i);
    }
    i += n;
  }
  return at;
}

int Mask::next_slot(int p) const {
  while (p < width() && !is_slot(p)) ++p;
  return p;
}

int Mask::previous_slot(int p) const {
  for (--p; p >= 0; --p)
    if (is_slot(p)) return p;
  return -1;
}

}  // namespace forms
