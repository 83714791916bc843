/*
 * Turns a value into the text a layout item shows. format() splits off any leading @ functions,
 * then picks a formatter by the value and the picture: dates go to format_date, numbers with a
 * purely numeric picture to format_number, and other values, as plain text, to format_text.
 * Capitals are applied last, to whichever text came out. Nothing is kept between calls.
 */
#include "platform/report/picture.h"

#include <algorithm>
#include <vector>

#include "platform/text/cp949.h"

namespace report {

namespace {

bool is_position(char c) { return c == '9' || c == '#' || c == 'X' || c == '!'; }

bool numeric_picture(std::string_view p) {
  return !p.empty() && std::all_of(p.begin(), p.end(), [](char c) {
    return c == '9' || c == '#' || c == ',' || c == '.' || c == '-';
  });
}

// Puts a comma where the digits still to come are a multiple of three: 1234567 gets one at i = 1
// (6 left) and i = 4 (3 left). Expects digits alone; with its sign, -123 would become -,123.
std::string group_thousands(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string format_number(const text::Decimal& n, std::string_view p) {
  auto point = p.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(p.size() - point - 1);
  auto whole_part = p.substr(0, point);
  auto room =
      std::count_if(whole_part.begin(), whole_part.end(), [](char c) { return c == '9' || c == '#'; });
  // Rounds before counting digits, since rounding can add one: under 9,999.99, 9999.995 becomes
  // 10000.00, five whole digits for a room of four.
  std::string plain = n.rounded(decimals).to_string(decimals);
  bool negative = plain.starts_with('-');
  if (negative) plain.erase(0, 1);
  std::string whole = plain.substr(0, plain.find('.'));
  std::string fraction = decimals > 0 ? plain.substr(plain.find('.')) : std::string();
  // A minus sign uses up a digit position, so 9999 shows -123 but turns -1234 into four asterisks.
  if (static_cast<long>(whole.size()) + (negative ? 1 : 0) > room) return std::string(p.size(), '*');
  if (whole_part.find(',') != std::string_view::npos) whole = group_thousands(whole);
  return (negative ? "-" : "") + whole + fraction;
}

std::string format_date(const text::Date& d, std::string_view p) {
  if (d.empty()) return {};
  std::string out;
  auto two = [](int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
  };
  for (std::size_t i = 0; i < p.size();) {
    auto rest = p.substr(i);
    // YYYY has to be tested before YY, or 2024 would come out as 2424.
    if (rest.starts_with("YYYY")) {
      out += std::to_string(d.year()), i += 4;
    } else if (rest.starts_with("YY")) {
      out += two(d.year() % 100), i += 2;
    } else if (rest.starts_with("MM")) {
      out += two(d.month()), i += 2;
    } else if (rest.starts_with("DD")) {
      out += two(d.day()), i += 2;
    } else {
      out += p[i++];
    }
  }
  return out;
}

/// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string upper(std::string s) {
  // Only ASCII letters change; the bytes of longer UTF-8 characters are all 0x80 or above and pass
  // through whole.
  for (auto& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A value shorter than the picture still gets the fixed characters (14 under 99:99 gives 14:), and
// a longer one loses its surplus.
std::string format_text(const std::string& value, std::string_view p) {
  auto chars = characters(text::trim_right(value));
  if (chars.empty()) return {};
  std::size_t next = 0;
  std::string out;
  for (char c : p) {
    if (is_position(c)) {
      if (next < chars.size()) out += c == '!' ? upper(chars[next]) : chars[next];
      ++next;
    } else {
      if (next < chars.size() && chars[next] == std::string(1, c)) ++next;
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string format(const Datum& value, std::string_view picture) {
  std::string_view functions;
  if (picture.starts_with('@')) {
    auto end = picture.find(' ');
    functions = picture.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
    picture = end == std::string_view::npos ? std::string_view() : picture.substr(end + 1);
  }
  if (functions.find('Z') != std::string_view::npos && is_empty(value)) return {};
  std::string out;
  if (picture.empty()) {
    out = plain_text(value);
  } else if (auto* d = std::get_if<text::Date>(&value)) {
    out = format_date(*d, picture);
  } else if (auto n = as_number(value); n && numeric_picture(picture)) {
    out = format_number(*n, picture);
  } else {
    out = format_text(plain_text(value), picture);
  }
  return functions.find('!') != std::string_view::npos ? upper(out) : out;
}

}  // namespace report
