#include "common/rules/schedule_rows.h"

#include "common/model/yejung.h"

namespace common {

std::optional<store::RecNo> append_order(store::Table& schedule, host::Operator& op) {
  int highest = 0;
  for (const auto& r : schedule.rows()) highest = std::max(highest, r.get(yejung::CODE));
  if (highest >= 99) {
    op.tell("예정 번호가 99를 넘어 더 추가할 수 없습니다.", "예정 입력 확인", host::Icon::exclamation);
    return std::nullopt;
  }
  return schedule.append([&](store::Row& r) { r[yejung::CODE] = highest + 1; });
}

}  // namespace common
