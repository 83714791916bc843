/*
 * Keeps the report table and finds a report in it by number. The table is built once, on the first
 * call of catalogue(), and is not changed afterwards, so the span from report_catalogue() and the
 * references from report_def() stay valid while the program runs. Reports 1, 3 and 7 take their
 * columns from one shared list; the others spell out their own.
 */
#include "common/rules/report_catalogue.h"

#include <string>

#include "platform/text/failure.h"

namespace common {
namespace {

using H = HeadTone;
// Shared by reports 1, 3 and 7, so an edit here changes all three. The shipped amount has to stay
// the last entry, because report 7 drops whatever stands last and puts its own amount there.
const std::vector<GridColumnDef> orders = {
    {"예정", "CODE", "99", 36},       {"코드", "SCODE", "999999", 56},
    {"거 래 처 명", "SAHO", "", 170}, {"코드", "HCODE", "9999", 44},
    {"현 장 명", "HYUN", "", 180},    {"코드", "BCODE", "9-999", 48},
    {"배합명", "BHAP", "", 100},      {"출하량", "출하량", "9,999,999.99", 90},
};

// Both lists come in by value, so the shared list passed as `cols` is left as it was and the
// report gets its own copy.
std::vector<GridColumnDef> with(std::vector<GridColumnDef> cols, std::vector<GridColumnDef> more) {
  cols.insert(cols.end(), more.begin(), more.end());
  return cols;
}

const std::vector<ReportDef>& catalogue() {
  // Position is not number: there is no report 2, so report 3 sits at index 1. Report 3 ends up
  // with 8 + 1 = 9 columns, report 7 with 8 - 1 + 1 = 8.
  static const std::vector<ReportDef> reports = {
      {1, "거래처별", "거래처별 출하일보", "ger_SONG", orders},
      {3, "인수증별", "인수증별 출하일보", "INSU_SONG", with(orders, {{"매수", "CNT1", "9999", 50}}), true},
      {4,
       "규 격 별",
       "규 격 별 출하일보",
       "TYPE_SONG",
       {{"코드", "BCODE", "9-999", 60},
        {"배합명", "BHAP", "", 140},
        {"출하량", "출하량", "9,999,999.99", 100}}},
      {5,
       "차 량 별",
       "차 량 별 출하일보",
       "CAR_SONG",
       {{"차번호", "CNO", "9999", 44, H::truck},
        {"기사명", "NAME", "XXXXXXXXXX", 62, H::truck},
        {"출하량", "출하량", "99,999.99", 60, H::period, true},
        {"회전수", "회전수", "9999", 44, H::period, true},
        {"회차량", "회차량", "99,999.99", 58, H::period, true},
        {"회차수", "회차수", "9999", 44, H::period, true},
        {"총출하량", "총출하량", "99,999.99", 60, H::period, true},
        {"총회전수", "총_회전수", "9999", 52, H::period, true},
        {"삭제량", "삭제량", "99,999.99", 58, H::period, true},
        {"삭제수", "삭제수", "9999", 44, H::period, true},
        {"월회전수", "월_회전수", "9999", 52, H::month, true},
        {"일물차", "da_nuge", "999", 44, H::month, true},
        {"월물차", "mo_nuge", "999", 44, H::month, true}}},
      {6,
       "거래처상세",
       "거래처별 상세",
       "SANGSE_SONG",
       {{"코드", "SCODE", "999999", 56},
        {"거 래 처 명", "SAHO", "", 150},
        {"코드", "HCODE", "9999", 44},
        {"현 장 명", "HYUN", "", 160},
        {"코드", "BCODE", "9-999", 48},
        {"배합명", "BHAP", "", 96},
        {"송장No", "CONO", "9999", 50},
        {"차No", "CNO", "9999", 44},
        {"기사명", "NAME", "", 70},
        {"시간", "TIME", "99:99", 44},
        {"출하량", "출하량", "9,999.99", 64}}},
      {7, "예정현황", "예정별 출하일보", "yejung",
       with({orders.begin(), orders.end() - 1}, {{"예정량", "YE", "9,999.99", 80}})},
      {8,
       "차량상세",
       "차량별 상세일보",
       "car_son1",
       {{"차No", "CNO", "9999", 44},
        {"기사명", "NAME", "", 70},
        {"코드", "SCODE", "999999", 56},
        {"거 래 처 명", "SAHO", "", 140},
        {"코드", "HCODE", "9999", 44},
        {"현 장 명", "HYUN", "", 150},
        {"코드", "BCODE", "9-999", 48},
        {"배합명", "BHAP", "", 96},
        {"출하량", "출하량", "9,999.99", 64},
        {"회전수", "회전수", "9999", 50},
        {"월출하량", "월_출하량", "99,999.99", 72},
        {"월회전수", "월_회전수", "9999", 56}}},
  };
  return reports;
}

}  // namespace

std::span<const ReportDef> report_catalogue() { return catalogue(); }

// Searches by the number field, so 2 finds nothing and throws.
const ReportDef& report_def(int number) {
  for (const auto& r : catalogue())
    if (r.number == number) return r;
  throw text::Failure(text::Fault::program, "없는 보고서입니다: " + std::to_string(number));
}

}  // namespace common
