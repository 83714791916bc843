// What a truck carries besides fresh concrete of its order: concrete returned from an earlier
// delivery, or mortar batched right after the load; and the re-route slot's returned load.
#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "station/rules/plant_queue.h"

namespace station {
namespace q = ch_ip;
using text::Decimal;

namespace {

std::optional<std::string> beyond_a_truck(const Decimal& m3) {
  if (m3 > Decimal(truck_m3)) return "6 m3 이하로 입력하세요.";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlantQueue::carry_returned(int s, const Decimal& returned) {
  if (auto refused = beyond_a_truck(returned)) return refused;
  ensure_slots(s);
  table().update(s, [&](store::Row& r) {
    for (auto f : {q::MOLTAL, q::M_BCODE, q::M_BHAP}) r[f] = std::string();
    r[q::MOLLUBE] = returned;
    r[q::LUBE] = Decimal(truck_m3) - returned;
  });
  changed();
  return std::nullopt;
}

std::optional<std::string> PlantQueue::carry_mortar(int s, const Mortar& m) {
  if (auto refused = beyond_a_truck(m.volume)) return refused;
  if (s + 1 > last_moving_slot)
    return "몰탈은 " + std::to_string(last_moving_slot) + "번 칸을 넘을 수 없습니다.";
  if (slot(s + 1).get(q::CODE) != 0) return "다음 칸에 자료가 있어 몰탈을 추가할 수 없습니다.";
  ensure_slots(s + 1);
  table().update(s, [&](store::Row& r) {
    r[q::MOLTAL] = m.ratio;
    r[q::M_BCODE] = m.code;
    r[q::M_BHAP] = m.designation;
    r[q::MOLLUBE] = m.volume;
    r[q::LUBE] = Decimal(truck_m3) - m.volume;
  });
  table().update(s + 1, [&](store::Row& r) {
    r[q::LUBE] = m.volume;
    r[q::BCODE] = m.code;
    r[q::TYPE] = m.designation;
  });
  // The batch rides on the truck of the load before it and gets no ticket of its own.
  marks_.at(s + 1) = {.load = marks_.new_load(), .companion = true};
  changed();
  return std::nullopt;
}

void PlantQueue::fill_reroute(const store::Row& order, const store::Row& ticket, const std::string& time,
                              const std::string& digit) {
  ensure_slots(q::reroute_slot);
  table().update(q::reroute_slot, [&](store::Row& r) {
    put_order(r, order);
    r[q::LUBE] = ticket.get(songjang::LUBE);
    r[q::S_LUBE] = ticket.get(songjang::LUBE);
    r[q::CNO] = ticket.get(songjang::CNO);
    r[q::NAME] = ticket.get(songjang::NAME);
    r[q::TIME] = time;
    r[q::BNO] = digit;
  });
  marks_.at(q::reroute_slot) = {.load = marks_.new_load()};  // the last re-routed load's ticket is not its
  changed();
}

}  // namespace station
