/*
 * Holds the constant table of per-plant differences and builds the operator's batch texts from it.
 * Callers fetch a row with plant_traits and pass it to weighing_text or finished_text, which put
 * the row's status_prefix in front of the count from batch_digit. The rows must stay in plant
 * order, since the lookup goes by position and not by the plant field.
 */
#include "station/rules/plant_traits.h"

#include "platform/text/failure.h"

namespace station {

namespace {

// Plant 1's panel may send long runs of noise; past 255 characters only the head counts.
constexpr PlantTraits plants[] = {
    {.plant = 1,
     .frame_head = "",
     .screen_offset = 0,
     .scan_whole_below = 256,
     .scan_limit = 10,
     .status_on_label = true,
     .summarise_message = true,
     .status_prefix = "  1호기 ",
     .ready_text = "  1호기 생산대기중!! ( 다음차 생산가능!) ",
     .strange_text = "  1 호기 판넬에서 이상한 내용이 왔습니다.",
     .sent_text = "1호기 자료 전송 성공!",
     .volume_name = "1 호기"},
    {.plant = 2,
     .frame_head = "80\x14",
     .screen_offset = 3,
     .scan_whole_below = 0,
     .scan_limit = 10,
     .status_on_label = false,
     .summarise_message = false,
     .status_prefix = "2호기 ",
     .ready_text = "2호기 다음차 생산가능!",
     .strange_text = "2 호기 판넬에서 이상한 내용이 왔습니다.",
     .sent_text = "2호기 자료 전송 성공!",
     .volume_name = "2 호기"},
};

}  // namespace

const PlantTraits& plant_traits(int plant) {
  if (plant != 1 && plant != 2)
    throw text::Failure(text::Fault::program, "호기는 1 또는 2 입니다: " + std::to_string(plant));
  // The check above keeps the index at 0 or 1. The reference stays valid for the whole run.
  return plants[plant - 1];
}

std::string batch_digit(int batches) {
  // 7 gives "7"; 10 and -1 both give "*".
  return batches >= 0 && batches <= 9 ? std::to_string(batches) : "*";  // never another count
}

std::string weighing_text(const PlantTraits& t, int batches) {
  return std::string(t.status_prefix) + batch_digit(batches) + "배치 계량중!";
}

std::string finished_text(const PlantTraits& t, int batches) {
  return std::string(t.status_prefix) + batch_digit(batches) + " 배치 생산완료!";
}

}  // namespace station
