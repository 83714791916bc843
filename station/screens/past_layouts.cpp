/*
 * Fixed tables of columns for the viewer's grids, each returned by value as a GridLayout for
 * build_grid to turn into live columns. The order of entries matters: handlers are matched to
 * columns by position, so moving an entry moves its field but leaves its handler behind. Unmasked
 * entries at least 60 wide are the ones build_grid narrows when it has to widen others.
 */
#include "station/screens/past_layouts.h"

namespace station {
namespace {
constexpr Align L = Align::left, R = Align::right;
}  // namespace

// The mode column must stay at index view_mode_column (14), and both variants need the same number
// of columns, since the schedule grid sizes its handlers from schedule_layout(false) whatever the
// plant. Only 차량현황 depends on two_firms: the widths add up to 966, or 948 with 110 in place of
// 128.
GridLayout schedule_layout(bool two_firms) {
  return {.columns = {{"No", "CODE", "99", 27, R},
                      {"거래처", "SAHO", "", 100, L},
                      {"현장명", "HYUN", "", 180, L},
                      {"골", "GOL", "", 20, L},
                      {"시", "SIMEN", "", 20, L},
                      {"SNo", "BCODE", "9-999", 50, R},
                      {"규격명", "BHAP", "99-9X9-99", 103, L},
                      {"예정량", "YE", "9999.99", 70, R},
                      {"출하량", "CH", "9999.99", 70, R},
                      {"잔량", "JAN", "9999.99", 70, R},
                      {"차수", "NUGE", "9999", 33, R},
                      {"막차", "F_TIME", "9999", 42, R},
                      {"간격", "SPC_TIME", "999", 33, R},
                      {"차량현황", "REMK", "", two_firms ? 110 : 128, L},
                      {"송", "PRT", "9", 20, R}},
          .caption_points = 12,
          .cell_points = 12};
}

// The widths add up to 894, and one pixel per column makes 914 before scroll bar and frame. 거래처
// (73) and 현장명 (110) count as names and give room back; 기사명, at 51, does not.
GridLayout tickets_layout() {
  return {.columns = {{"No", "CONO", "999", 38, R},
                      {"예정", "CODE", "99", 25, R},
                      {"거래처", "SAHO", "", 73, L},
                      {"현장명", "HYUN", "", 110, L},
                      {"SNo", "BCODE", "9-999", 41, L},
                      {"규격명", "BHAP", "99-9X9-99", 91, L},
                      {"출하량", "LUBE", "9999.99", 48, R},
                      {"출하누계", "NUGE2", "9999.99", 56, R},
                      {"시간", "TIME", "9999", 34, L},
                      {"차번", "CNO", "", 42, L},
                      {"기사명", "NAME", "", 51, L},
                      {"대수", "NUGE1", "999", 34, R},
                      {"호", "BNO", "9", 17, R},
                      {"골", "GOL", "", 17, L},
                      {"시", "SIMEN", "", 17, L},
                      {"몰", "MOLTAL", "", 17, L},
                      {"몰탈No", "M_BCODE", "9-999", 42, R},
                      {"몰탈배합", "M_BHAP", "99-9X9-99", 67, L},
                      {"몰탈량", "MOLLUBE", "9999.99", 40, R},
                      {"구분", "CHEK_CONT", "", 34, L}},
          // Captions a point smaller than drawn, so that the twenty columns fit a window 1020 pixels wide.
          .caption_points = 9};
}

// 기사명 (78) is the single name here, so it alone pays for whatever the columns are widened by.
GridLayout order_trucks_layout() {
  return {.columns = {{"No", "CONO", "999", 40, R},
                      {"차번", "CNO", "", 54, L},
                      {"기사명", "NAME", "", 78, L},
                      {"출하량", "LUBE", "9999.99", 51, R},
                      {"시간", "TIME", "9999", 40, L},
                      {"구분", "CHEK_CONT", "", 40, L}},
          .caption_points = 12,
          .cell_points = 12};
}

// The trailing 9 sets the caption size of 거래처 and 호; the other columns hold 0 and take the
// layout's default of 10.
GridLayout truck_tickets_layout() {
  return {.columns = {{"예정", "CODE", "99", 30, R},
                      {"거래처", "SAHO", "", 139, L, 9},
                      {"현장명", "HYUN", "", 172, L},
                      {"SNo", "BCODE", "9-999", 43, L},
                      {"규격명", "BHAP", "99-9X9-99", 86, L},
                      {"출하량", "LUBE", "9999.99", 52, R},
                      {"시간", "TIME", "9999", 37, L},
                      {"호", "BNO", "9", 25, R, 9},
                      {"구분", "CHEK_CONT", "", 34, L}}};
}

}  // namespace station
