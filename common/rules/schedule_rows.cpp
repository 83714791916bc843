#include "common/rules/schedule_rows.h"

#include "common/model/yejung.h"
#include "platform/text/failure.h"

namespace common {
namespace {

/// One above the highest number of the day, deleted rows included; 0 past two digits.
int next_number(const std::vector<store::Row>& rows) {
  int highest = 0;
  for (const auto& r : rows) highest = std::max(highest, r.get(yejung::CODE));
  return highest >= 99 ? 0 : highest + 1;
}

}  // namespace

std::optional<store::RecNo> append_order(store::Table& schedule, host::Operator& op) {
  // The highest number is read under the append's own lock: another program adding an order at
  // the same moment numbers its order after this one.
  store::RecNo added = schedule.append_after([](const std::vector<store::Row>& rows, store::Row& fresh) {
    fresh[yejung::CODE] = next_number(rows);
    return fresh.get(yejung::CODE) != 0;
  });
  if (added) return added;
  op.tell("예정 번호가 99를 넘어 더 추가할 수 없습니다.", "예정 입력 확인", host::Icon::exclamation);
  return std::nullopt;
}

void recall_in(std::vector<store::Row>& rows, std::size_t i) {
  store::Row& order = rows.at(i);
  if (order.deleted() && order.get(yejung::CODE) == 0) {
    int number = next_number(rows);
    if (number == 0)
      throw text::Failure(text::Fault::bad_value, "예정 번호가 99를 넘어 삭제된 예정을 되살릴 수 없습니다.");
    order[yejung::CODE] = number;
  }
  order.set_deleted(false);
}

void recall_order(store::Table& schedule, store::RecNo order) {
  schedule.rearrange([order](std::vector<store::Row>& rows) {
    if (order >= 1 && order <= rows.size()) recall_in(rows, order - 1);
  });
}

}  // namespace common
