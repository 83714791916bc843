#include "platform/report/xls/workbook.h"

#include "platform/report/xls/le.h"
#include "platform/report/xls/styles.h"
#include "platform/report/xls/utf16.h"
#include "platform/text/failure.h"

namespace xls {
namespace {

std::u16string sheet_name(std::string_view utf8) {
  std::u16string name = to_utf16(utf8);
  bool bad = name.empty() || name.size() > 31 || name.find_first_of(u":\\/?*[]") != std::u16string::npos;
  if (bad)
    throw text::Failure(text::Fault::bad_value, "XLS 시트 이름으로 쓸 수 없습니다: " + std::string(utf8));
  return name;
}

void add_window(BiffStream& s) {
  std::string b;
  put16(b, 0);  // left and top of the window: the program chooses
  put16(b, 0);
  put16(b, 0x4000);  // width and height in twips
  put16(b, 0x2000);
  put16(b, 0x0038);  // both scroll bars and the sheet tabs shown
  put16(b, 0);       // active sheet
  put16(b, 0);       // first tab shown
  put16(b, 1);       // sheets selected
  put16(b, 600);     // tabs take 60% of the scroll bar's width
  s.add(Rec::window1, b);
}

/// The sheet's entry in the list; the caller fills in where its BOF lies.
std::size_t add_sheet_entry(BiffStream& s, std::u16string_view name) {
  std::size_t at = s.size() + 4;
  std::string b;
  put32(b, 0);
  put8(b, 0);  // visible
  put8(b, 0);  // a worksheet
  put_short_string(b, name);
  s.add(Rec::boundsheet, b);
  return at;
}

}  // namespace

Workbook::Workbook(std::string_view name, int rows, int columns)
    : name_(sheet_name(name)), sheet_(rows, columns, strings_) {}

std::string Workbook::stream() const {
  BiffStream s;
  add_bof(s, 0x0005);
  std::string b;
  put16(b, 1200);  // strings are UTF-16
  s.add(Rec::codepage, b);
  add_window(s);
  b.clear();
  put16(b, 0);  // dates count days from 1900
  s.add(Rec::datemode, b);
  xf::write_styles(s);
  std::size_t sheet_offset = add_sheet_entry(s, name_);
  strings_.write(s);
  s.add(Rec::eof, {});
  patch32(s.bytes(), sheet_offset, static_cast<std::uint32_t>(s.size()));
  s.bytes() += sheet_.substream();
  return std::move(s.bytes());
}

}  // namespace xls
