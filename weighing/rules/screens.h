// What the tool's rules need of its screens, which the screens implement: the browse windows,
// the text editor and the placing of the invoice list.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/store/table.h"
#include "weighing/rules/variant.h"

namespace weighing {

class Screens {
 public:
  virtual ~Screens() = default;
  /// ETC's print conditions in a browse window titled " > 인쇄 조건    [종료=ESC키 ]  < ", no rows
  /// added or deleted: "차량번호인쇄" c_yn, "AD1 희석율" admult, "AD2 희석율" admult1,
  /// "인쇄시작시간" stime, "인쇄종료시간" etime, and where the variant has them "시작 페이지" pg and
  /// "합계초기화" habini. Returns when the window is closed.
  virtual void edit_print_conditions(store::Table& etc, const Variant& variant) = 0;
  /// ETC's dtot_time alone ("일마감 시간"), under the same title, before plant 1's day total.
  virtual void edit_closing_time(store::Table& etc) = 0;
  /// A text file in the editor window; returns when it is closed. What is saved there is printed.
  virtual void edit_text(const std::filesystem::path& file) = 0;
  /// After a stop: the invoice list on day-file record `n`, the focus in its mix-code column.
  virtual void show_invoice(store::RecNo n) = 0;
  /// A long reading begins: the size of what is read, in bytes.
  virtual void reading(std::uintmax_t /*size*/) {}
  /// Progress of a long reading, in bytes; false when the operator pressed Esc.
  virtual bool progress(std::uintmax_t /*position*/) { return true; }
};

}  // namespace weighing
