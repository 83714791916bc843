/*
 * Turns a settings text into SerialSettings by cutting it at commas and checking the parts from
 * left to right, so the first wrong one is the one named in the failure.
 */
#include "platform/host/serial_settings.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/host/ascii.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace host {
namespace {

[[noreturn]] void refuse(std::string_view text, const char* part) {
  throw text::Failure(text::Fault::bad_value,
                      std::string("통신 설정의 ") + part + "이(가) 올바르지 않습니다: " + std::string(text));
}

// Empty parts are kept: "9600,N,8," gives four, the last empty, and is refused for its stop bits,
// not its form.
std::vector<std::string_view> parts(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
    out.push_back(text::trim(text.substr(0, comma)));
  out.push_back(text::trim(text));
  return out;
}

/// A whole number and nothing else; 0 when it is not one.
int number(std::string_view s) {
  int n = 0;
  // from_chars reports overflow and stops at the first non-digit, so "8x" gives 0, which the
  // callers' range checks refuse.
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  return err == std::errc() && end == s.data() + s.size() ? n : 0;
}

}  // namespace

SerialSettings SerialSettings::parse(std::string_view text) {
  std::vector<std::string_view> p = parts(text);
  if (p.size() != 4) refuse(text, "형식");
  SerialSettings s;
  s.speed = number(p[0]);
  if (s.speed <= 0) refuse(text, "속도");
  // The index of a letter is cast to Parity, so both orders must match: "o" becomes "O", index 2,
  // Parity::odd.
  constexpr std::string_view letters = "NEOMS";
  std::size_t parity = p[1].size() == 1 ? letters.find(ascii_upper(p[1][0])) : std::string_view::npos;
  if (parity == std::string_view::npos) refuse(text, "패리티");
  s.parity = static_cast<Parity>(parity);
  s.data_bits = number(p[2]);
  if (s.data_bits < 5 || s.data_bits > 8) refuse(text, "데이터 비트");
  if (p[3] == "1")
    s.stop_bits = StopBits::one;
  else if (p[3] == "1.5" && s.data_bits == 5)
    s.stop_bits = StopBits::one_and_half;
  else if (p[3] == "2" && s.data_bits != 5)
    s.stop_bits = StopBits::two;
  else
    refuse(text, "정지 비트");
  return s;
}

}  // namespace host
