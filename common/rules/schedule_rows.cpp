#include "common/rules/schedule_rows.h"

#include "common/model/yejung.h"

namespace common {

std::optional<store::RecNo> append_order(store::Table& schedule, host::Operator& op) {
  // The highest number is read under the append's own lock: another program adding an order at
  // the same moment numbers its order after this one.
  store::RecNo added = schedule.append_after([](const std::vector<store::Row>& rows, store::Row& fresh) {
    int highest = 0;
    for (const auto& r : rows) highest = std::max(highest, r.get(yejung::CODE));
    if (highest >= 99) return false;
    fresh[yejung::CODE] = highest + 1;
    return true;
  });
  if (added) return added;
  op.tell("예정 번호가 99를 넘어 더 추가할 수 없습니다.", "예정 입력 확인", host::Icon::exclamation);
  return std::nullopt;
}

}  // namespace common
