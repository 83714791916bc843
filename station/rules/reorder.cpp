#include "station/rules/reorder.h"

#include <algorithm>

#include "common/model/yejung.h"

namespace station {
namespace {

/// Moves `rows[from]` to `to` (0-based) in memory, the rows between shifting by one.
void move(std::vector<store::Row>& rows, std::size_t from, std::size_t to) {
  store::Row kept = rows[from];
  kept.set_deleted(false);
  if (from < to) {
    std::rotate(rows.begin() + from, rows.begin() + from + 1, rows.begin() + to + 1);
  } else {
    std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
  }
  rows[to] = kept;
}

}  // namespace

store::RecNo move_to_bottom(store::Table& schedule, store::RecNo order) {
  auto rows = schedule.rows();
  if (order < 1 || order > rows.size()) return order;
  move(rows, order - 1, rows.size() - 1);
  schedule.replace_records(order, std::vector<store::Row>(rows.begin() + order - 1, rows.end()));
  return static_cast<store::RecNo>(rows.size());
}

store::RecNo move_to_top(store::Table& schedule, store::RecNo order) {
  auto rows = schedule.rows();
  if (order < 1 || order > rows.size()) return order;
  move(rows, order - 1, 0);
  schedule.replace_records(1, std::vector<store::Row>(rows.begin(), rows.begin() + order));
  return 1;
}

store::RecNo completed_to_bottom(store::Table& schedule, bool deleted_shown) {
  auto rows = schedule.rows();
  for (std::size_t pass = 0; pass < rows.size(); ++pass) {
    auto done = std::find_if(rows.begin(), rows.end(), [&](const store::Row& r) {
      return (deleted_shown || !r.deleted()) && r.get(yejung::JAN).is_zero();
    });
    if (done == rows.end()) break;
    move(rows, static_cast<std::size_t>(done - rows.begin()), rows.size() - 1);
  }
  schedule.replace_records(1, rows);
  return static_cast<store::RecNo>(rows.size());
}

}  // namespace station
