#include "platform/report/xls/styles.h"

#include <string>

#include "platform/report/xls/le.h"
#include "platform/report/xls/utf16.h"

namespace xls::xf {
namespace {

constexpr std::uint16_t date_format = 164;  // the first number free for formats of the file
constexpr std::uint16_t date_time_format = 165;
constexpr std::uint16_t first_fixed_format = 166;  // "0.0" and on; "0" is built in as 1
constexpr std::uint16_t integer_format = 1;

constexpr std::uint16_t fixed_format(int decimals) {
  return decimals == 0 ? integer_format : static_cast<std::uint16_t>(first_fixed_format + decimals - 1);
}

void add_font(BiffStream& out, bool bold) {
  std::string b;
  put16(b, 200);     // 10 pt, in twentieths
  put16(b, 0);       // no italic, strike-out, outline
  put16(b, 0x7FFF);  // the window text colour
  put16(b, bold ? 700 : 400);
  put16(b, 0);   // no super- or subscript
  put8(b, 0);    // no underline
  put8(b, 0);    // family
  put8(b, 129);  // Hangul character set
  put8(b, 0);
  put_short_string(b, u"굴림");
  out.add(Rec::font, b);
}

void add_format(BiffStream& out, std::uint16_t number, std::u16string_view code) {
  std::string b;
  put16(b, number);
  put_string(b, code);
  out.add(Rec::format, b);
}

/// One XF record. Style XFs stand for named styles; cell XFs derive from style 0 and say which
/// of their attributes (`used`) differ from it.
void add_xf(BiffStream& out, std::uint16_t font, std::uint16_t format, bool style, std::uint8_t used) {
  std::string b;
  put16(b, font);
  put16(b, format);
  put16(b, style ? 0xFFF5 : 0x0001);  // locked; a style has no parent, a cell's parent is XF 0
  put8(b, 0x20);                      // aligned to the bottom, horizontally by type
  put8(b, 0);                         // not rotated
  put8(b, 0);                         // no indent, shrink or merge
  put8(b, static_cast<std::uint8_t>(used << 2));
  put32(b, 0);       // no borders
  put32(b, 0);       // no border colours, no fill pattern
  put16(b, 0x20C0);  // fill colours: the system's window colours
  out.add(Rec::xf, b);
}

constexpr std::uint8_t uses_format = 0x01, uses_font = 0x02;

}  // namespace

void write_styles(BiffStream& out) {
  // Readers expect at least four fonts. Font 1 is the bold one of the column names.
  for (int i = 0; i < 4; ++i) add_font(out, i == 1);
  add_format(out, date_format, u"yyyy.mm.dd");
  add_format(out, date_time_format, u"yyyy.mm.dd hh:mm:ss");
  std::u16string fixed = u"0.";
  for (int d = 1; d <= max_decimals; ++d) add_format(out, fixed_format(d), fixed += u'0');

  add_xf(out, 0, 0, true, 0);
  for (int i = 1; i < general; ++i) add_xf(out, 0, 0, true, 0x3D);  // all but protection come from the cell
  add_xf(out, 0, 0, false, 0);
  add_xf(out, 1, 0, false, uses_font);
  add_xf(out, 0, date_format, false, uses_format);
  add_xf(out, 0, date_time_format, false, uses_format);
  for (int d = 0; d <= max_decimals; ++d) add_xf(out, 0, fixed_format(d), false, uses_format);

  std::string normal;
  put16(normal, 0x8000);  // built-in style of XF 0
  put8(normal, 0);        // "Normal"
  put8(normal, 0xFF);
  out.add(Rec::style, normal);
}

}  // namespace xls::xf
