#include "platform/text/cp949.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/text/failure.h"

namespace text {
namespace {

/// One converter each way per thread; iconv descriptors carry shift state and are not shared.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open reports failure as the descriptor (iconv_t)-1.
    if (cd_ == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
      throw Failure(Fault::program, "CP949 변환기를 열 수 없습니다.");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  /// Converts `in`; returns false at the first character that cannot be converted.
  /// With `lenient`, such input is replaced by `replacement` and conversion goes on.
  bool run(std::string_view in, std::string& out, bool lenient, std::string_view replacement) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buffer[512];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      if (!lenient) return false;
      out.append(replacement);
      ++src;  // skip one byte of the bad sequence
      --left;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& encoder() {
  thread_local Converter c("CP949", "UTF-8");
  return c;
}
Converter& decoder() {
  thread_local Converter c("UTF-8", "CP949");
  return c;
}

/// Plain ASCII is the same bytes in both encodings: most codes, numbers and dates are.
bool ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string to_cp949(std::string_view utf8) {
  if (ascii(utf8)) return std::string(utf8);
  std::string out;
  if (!encoder().run(utf8, out, false, {}))
    throw Failure(Fault::not_in_code_page, "한글 코드(CP949)에 없는 글자가 있습니다: " + std::string(utf8));
  return out;
}

std::string from_cp949(std::string_view cp949) {
  if (ascii(cp949)) return std::string(cp949);
  std::string out;
  decoder().run(cp949, out, true, "\xEF\xBF\xBD");
  return out;
}

bool fits_cp949(std::string_view utf8) {
  std::string out;
  return encoder().run(utf8, out, false, {});
}

std::size_t cp949_width(std::string_view utf8) {
  std::string out;
  encoder().run(utf8, out, true, "??");
  return out.size();
}

std::string fit_bytes(std::string_view cp949, std::size_t width) {
  std::string out;
  out.reserve(width);
  std::size_t i = 0;
  while (i < cp949.size()) {
    std::size_t step = is_lead_byte(static_cast<unsigned char>(cp949[i])) && i + 1 < cp949.size() ? 2 : 1;
    if (out.size() + step > width) break;
    out.append(cp949.substr(i, step));
    i += step;
  }
  out.append(width - out.size(), ' ');
  return out;
}

std::string cut_utf8(std::string_view utf8, std::size_t width) {
  std::string bytes;
  encoder().run(utf8, bytes, true, "??");
  if (bytes.size() <= width) return std::string(utf8);
  return std::string(trim_right(from_cp949(fit_bytes(bytes, width))));
}

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

std::string_view trim(std::string_view s) {
  s = trim_right(s);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace text
