#include "platform/report/xls/sheet.h"

#include "platform/report/xls/le.h"
#include "platform/report/xls/styles.h"
#include "platform/report/xls/utf16.h"

namespace xls {
namespace {

/// Longest text a cell holds, in UTF-16 units.
constexpr std::size_t max_text = 32767;

void add_window(BiffStream& s) {
  std::string b;
  put16(b, 0x06B6);  // grid, headings, zeros, outline symbols shown; sheet selected and active
  put16(b, 0);       // top row
  put16(b, 0);       // left column
  put32(b, 0x40);    // grid lines in the default colour
  put16(b, 0);       // zoom of the page-break preview: default
  put16(b, 0);       // zoom of the normal view: default
  put32(b, 0);
  s.add(Rec::window2, b);
}

}  // namespace

Sheet::Sheet(int rows, int columns, SharedStrings& strings)
    : rows_(rows), columns_(columns), strings_(strings) {}

void Sheet::set_width(int col, int chars) {
  std::string b;
  put16(b, static_cast<std::uint16_t>(col));
  put16(b, static_cast<std::uint16_t>(col));
  put16(b, static_cast<std::uint16_t>(chars * 256));  // in 256ths of a character
  put16(b, xf::general);
  put16(b, 0);  // shown, not collapsed
  put16(b, 0);
  head_.add(Rec::colinfo, b);
}

std::string Sheet::cell_head(int row, int col, std::uint16_t xf) const {
  std::string b;
  put16(b, static_cast<std::uint16_t>(row));
  put16(b, static_cast<std::uint16_t>(col));
  put16(b, xf);
  return b;
}

void Sheet::text(int row, int col, std::string_view utf8, std::uint16_t xf) {
  std::u16string s = to_utf16(utf8);
  if (s.size() > max_text) {
    std::size_t cut = max_text;
    if (s[cut - 1] >= 0xD800 && s[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
    s.resize(cut);
  }
  std::string b = cell_head(row, col, xf);
  put32(b, strings_.use(s));
  cells_.add(Rec::labelsst, b);
}

void Sheet::number(int row, int col, double value, std::uint16_t xf) {
  std::string b = cell_head(row, col, xf);
  put_double(b, value);
  cells_.add(Rec::number, b);
}

void Sheet::boolean(int row, int col, bool value, std::uint16_t xf) {
  std::string b = cell_head(row, col, xf);
  put8(b, value ? 1 : 0);
  put8(b, 0);  // a boolean, not an error
  cells_.add(Rec::boolerr, b);
}

void Sheet::blank(int row, int col, std::uint16_t xf) { cells_.add(Rec::blank, cell_head(row, col, xf)); }

std::string Sheet::substream() const {
  BiffStream s;
  add_bof(s, 0x0010);
  s.bytes() += head_.bytes();
  std::string dim;
  put32(dim, 0);
  put32(dim, static_cast<std::uint32_t>(rows_));  // one past the last row
  put16(dim, 0);
  put16(dim, static_cast<std::uint16_t>(columns_));
  put16(dim, 0);
  s.add(Rec::dimensions, dim);
  s.bytes() += cells_.bytes();
  add_window(s);
  s.add(Rec::eof, {});
  return std::move(s.bytes());
}

}  // namespace xls
