/*
 * Holds one constant row of settings and operator messages per plant and hands out the row for a
 * plant number, refusing other numbers.
 */
#include "station/rules/issue_traits.h"

#include "platform/text/failure.h"

namespace station {
namespace {

// Rows stand in plant order, because issue_traits finds them by position: plant 2 is plants[1].
constexpr IssueTraits plants[] = {
    {.plant = 1,
     .queue = model::Area::queue1,
     .buffer = model::Area::print_plant1,
     .sheet = common::Sheet::plant1,
     .plain_digit = "1",
     .already_issued = "1 호기 이미 발행되었습니다.",
     .failed = "1 호기 송장 발행실패.   확인요.",
     .no_volume = "1 호기 인쇄량이 없어 송장을 발행하지 않았습니다. 인쇄량을 입력하세요.",
     .already_printed = "1 호기 이미 인쇄 하였슴",
     .printed = "1 호기 송장인쇄",
     .printed_offline = "1 호기 송장인쇄"},
    {.plant = 2,
     .queue = model::Area::queue2,
     .buffer = model::Area::print_plant2,
     .sheet = common::Sheet::plant2,
     .plain_digit = "2",
     .already_issued = "2 호기 이미 발행되었습니다.",
     .failed = "2 호기 송장 발행실패.   확인요.",
     .no_volume = "2 호기 인쇄량이 없어 송장을 발행하지 않았습니다. 인쇄량을 입력하세요.",
     .already_printed = "2 호기 이미 인쇄 하였슴",
     .printed = "2 호기 송장인쇄",
     .printed_offline = "2 호기 송장인쇄!"},
};

}  // namespace

const IssueTraits& issue_traits(int plant) {
  // Checked before indexing, as 0 or 3 would read outside the array. The returned reference stays
  // valid for the whole run, since the table is static.
  if (plant != 1 && plant != 2)
    throw text::Failure(text::Fault::program, "호기는 1 또는 2 입니다: " + std::to_string(plant));
  return plants[plant - 1];
}

}  // namespace station
