/*
 * Carries out the rules' requests as windows over one form and waits for each window to close, so
 * the rules can go on with the edited values. Requests that need no window are passed to optional
 * callbacks.
 */
#include "weighing/screens/window_screens.h"

#include "platform/forms/kit.h"
#include "platform/forms/text_window.h"
#include "platform/store/workspace.h"
#include "weighing/screens/browse_window.h"

namespace weighing {

const char* const print_conditions_title = " > 인쇄 조건    [종료=ESC키 ]  < ";

void WindowScreens::browse(store::Table& etc, std::vector<forms::Column> columns) {
  // The browse needs a cursor; ETC's record is reached through a workspace of its own so that the
  // tool's work areas stay as they are.
  store::Workspace ws;
  // The cursor belongs to the local workspace, so the wait below must end before this function
  // returns; otherwise the browse would be left with a dead cursor.
  store::Cursor& cursor = ws.open(0, etc.path(), "ETC");
  cursor.top();
  wait_closed(open_browse(over_.kit(), &over_, cursor, print_conditions_title, std::move(columns)));
}

void WindowScreens::edit_print_conditions(store::Table& etc, const Variant& v) {
  std::vector<forms::Column> columns{
      {.caption = "차량번호인쇄", .field = "c_yn", .mask = "X", .width = 96},
      {.caption = "AD1 희석율", .field = "admult", .width = 90},
      {.caption = "AD2 희석율", .field = "admult1", .width = 90},
      {.caption = "인쇄시작시간", .field = "stime", .mask = "9999", .width = 96},
      {.caption = "인쇄종료시간", .field = "etime", .mask = "9999", .width = 96}};
  // The page number and the totals reset are offered only where the variant's ETC has those
  // fields.
  if (v.etc_has_page) {
    columns.push_back({.caption = "시작 페이지", .field = "pg", .mask = "9999", .width = 90});
    columns.push_back({.caption = "합계초기화", .field = "habini", .mask = "X", .width = 90});
  }
  browse(etc, std::move(columns));
}

void WindowScreens::edit_closing_time(store::Table& etc) {
  browse(etc, {{.caption = "일마감 시간", .field = "dtot_time", .mask = "99:99", .width = 110}});
}

void WindowScreens::edit_text(const std::filesystem::path& file) {
  forms::Form* window = forms::open_text_window(over_.kit(), &over_, file, true);
  window->showMaximized();
  wait_closed(window);
}

void WindowScreens::show_invoice(store::RecNo n) {
  if (place_) place_(n);
}

// Without a callback the answer is true, the same as a callback that lets the reading go on.
bool WindowScreens::progress(std::uintmax_t position) { return !progress_ || progress_(position); }

}  // namespace weighing
