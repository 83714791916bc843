/*
 * Builds the strings sent to the modem and takes typed or stored number texts apart, keeping no
 * state between calls. dial_string puts each variable part through without_controls, which ends in
 * trimmed; setup_strings needs no such pass, as it only inserts an integer.
 */
#include "phonebook/rules/dial_strings.h"

#include <algorithm>

namespace phonebook {

namespace {

// The cast matters where char is signed: bytes of Korean text would be negative there and count as
// controls.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string without_controls(std::string_view s) {
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return !is_control(c); });
  return trimmed(out);
}

std::string trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || is_control(c); };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::vector<std::string> setup_strings(int speaker) {
  return {"AT&C1X3L" + std::to_string(speaker) + cr, std::string("ATE0") + cr};
}

// Outside digit "9", pager "012-345", call-back "555" and vms 1 give "ATDT9,012-345,,,,,1,555*,*"
// and CR.
std::string dial_string(const DialRequest& request, std::string_view outside_digit) {
  std::string s = "ATDT";
  std::string outside = without_controls(outside_digit);
  if (!outside.empty()) s += outside + ",";
  s += without_controls(request.number);
  if (request.type == CallType::pager) {
    s += ",,,,,";
    if (request.vms == 1) s += "1,";
    s += without_controls(request.callback) + "*,*";
  }
  return s + cr;
}

std::vector<std::string> split_numbers(std::string_view text) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part, so the
  // result has at least one element.
  for (;;) {
    auto comma = text.find(',');
    parts.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

std::string clean_entry(std::string_view entry) {
  std::string out;
  for (char c : trimmed(entry)) {
    if ((c >= '0' && c <= '9') || c == '-') {
      out += c;
    } else if (c == '+') {
      out += ",,,,,,";
    }
  }
  return out;
}

std::string number_from_tip(std::string_view tip) {
  auto colon = tip.find(':');
  auto comma = tip.find(',');
  // A comma right after the colon counts as no number. Blanks around the number stay in the
  // result.
  if (colon == std::string_view::npos || comma == std::string_view::npos || comma <= colon + 1) return {};
  return std::string(tip.substr(colon + 1, comma - colon - 1));
}

}  // namespace phonebook
