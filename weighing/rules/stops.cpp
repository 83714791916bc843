/*
 * Turns the values behind a stopped run into the Korean text for the operator and returns it
 * without showing it. Messages tied to an invoice pass through stop_for, which puts the invoice
 * line and the halt text under the cause; missing_design and missing_split are given no invoice
 * and append the halt text themselves.
 */
#include "weighing/rules/stops.h"

#include <fmt/format.h>

#include "platform/text/cp949.h"

namespace weighing::stops {
namespace {

constexpr std::string_view halt = "\n작업  중지";

/// The invoice as the operator finds it in the list. Its texts are code page 949 bytes.
std::string invoice(const Invoice& inv) {
  return fmt::format("송장 {}번 (시간 {}, 배합코드 {}, {} M3)", inv.recno, text::from_cp949(inv.time),
                     text::trim(text::from_cp949(inv.bcode)), inv.m3.to_string(2));
}

std::string stop_for(const Invoice& inv, const std::string& what) {
  return what + "\n" + invoice(inv) + std::string(halt);
}

}  // namespace

std::string missing_design(char digit, int code) {
  // The code is right-aligned in five places, so slot 1 with code 234 gets two blanks between the
  // dash and the 2.
  return fmt::format(" {}-{:>5} 번 배합이 없습니다!!!{}", digit, code, halt);
}

std::string missing_split(const text::Decimal& m3) {
  return fmt::format(" {:>5}M3  벳치루베가 없습니다!!!{}", m3.to_string(2), halt);
}

std::string missing_slot(const Invoice& inv, char digit) {
  // The cast matters because a code page 949 byte can be a negative char, which isdigit must not
  // be given. '0' is a digit but no slot, so it takes the second text.
  std::string what = std::isdigit(static_cast<unsigned char>(digit)) && digit != '0'
                         ? fmt::format("{}번 배합화일(MDESIGN{})이 없습니다.", digit, digit)
                         : fmt::format("배합코드의 배합번호 '{}'는 1~9의 숫자가 아닙니다.",
                                       text::from_cp949(std::string(1, digit)));
  return stop_for(inv, what);
}

std::string bad_mapping(const Invoice& inv, Material m, int field, int fields) {
  return stop_for(inv, fmt::format("자료 조건 PP {} = {}: 배합 화일에 {}번 필드가 없습니다 (1~{}).",
                                   names(m).mapping, field, field, fields));
}

std::string zero_pivot(const Invoice& inv, const Variant& v, store::RecNo band_row) {
  // band_row counts only when the bands come from PP.
  std::string where = v.bands_from_invoice ? std::string("송장의 입도율(JANS, GULG)")
                                           : fmt::format("입도율 시간대 PP {}행", band_row);
  return stop_for(inv, where + "로는 골재량을 구할 수 없습니다: 한 빈의 다른 입도 합이 100% 이상입니다.");
}

std::string water(const Invoice& inv, WaterFault fault, const RunSettings& s, const Variant& v, int code) {
  std::string what;
  // A fault other than the first two is reported as a zero settings ratio, and the variant then
  // tells whether RAND or PP held it.
  if (fault == WaterFault::mode)
    what = fmt::format("물 보정 방법 PP w1w2 '{}'를 알 수 없습니다 (W1/W2, W1, W2).", text::trim(s.mode));
  else if (fault == WaterFault::design_ratio)
    what =
        fmt::format("배합 {}의 물 W1, W2가 모두 0이라 W1/W2로 나눌 수 없습니다 (자료 조건 PP wqc QC).", code);
  else if (v.ratio_from_rand)
    what = fmt::format("W1:W2 비율 RAND w1w2 '{}'가 0:0입니다.", text::trim(s.ratio_text));
  else
    what = "W1:W2 비율 PP lq1:lq2가 0:0입니다.";
  return stop_for(inv, what);
}

std::string zero_step(const Invoice& inv, Material m) {
  return stop_for(inv, fmt::format("{} 끝자리수 RAND {}가 0입니다.", names(m).name, names(m).step));
}

}  // namespace weighing::stops
