/*
 * Reorders schedule records by rotating the rows in memory inside Table::rearrange. The three
 * public functions pick the rows and share move, which works with 0-based positions, while record
 * numbers count from 1.
 */
#include "station/rules/reorder.h"

#include <algorithm>

#include "common/model/yejung.h"
#include "common/rules/schedule_rows.h"

namespace station {
namespace {

/// Moves `rows[from]` to `to` (0-based) in memory, the rows between shifting by one.
void move(std::vector<store::Row>& rows, std::size_t from, std::size_t to) {
  // Recalled before the copy is taken, so the copy carries the recalled state. With rows A B C D,
  // from 1 and to 3 give A C D B.
  common::recall_in(rows, from);
  store::Row kept = rows[from];
  if (from < to) {
    std::rotate(rows.begin() + from, rows.begin() + from + 1, rows.begin() + to + 1);
  } else {
    std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
  }
  rows[to] = kept;
}

}  // namespace

store::RecNo move_to_bottom(store::Table& schedule, store::RecNo order) {
  store::RecNo moved = order;
  schedule.rearrange([&](std::vector<store::Row>& rows) {
    // A record number outside the table leaves the rows as they are and is returned unchanged.
    if (order < 1 || order > rows.size()) return;
    move(rows, order - 1, rows.size() - 1);
    moved = static_cast<store::RecNo>(rows.size());
  });
  return moved;
}

store::RecNo move_to_top(store::Table& schedule, store::RecNo order) {
  store::RecNo moved = order;
  schedule.rearrange([&](std::vector<store::Row>& rows) {
    if (order < 1 || order > rows.size()) return;
    move(rows, order - 1, 0);
    moved = 1;
  });
  return moved;
}

store::RecNo completed_to_bottom(store::Table& schedule, bool deleted_shown) {
  store::RecNo last = 0;
  schedule.rearrange([&](std::vector<store::Row>& rows) {
    // A moved row still has nothing remaining and can be found again, so the pass count ends the
    // loop. With Z1 and Z2 completed, Z1 N Z2 becomes N Z2 Z1, then N Z1 Z2, then N Z2 Z1.
    for (std::size_t pass = 0; pass < rows.size(); ++pass) {
      auto done = std::find_if(rows.begin(), rows.end(), [&](const store::Row& r) {
        // The first move hides the deleted rows again: later passes see only the others.
        return ((deleted_shown && pass == 0) || !r.deleted()) && r.get(yejung::JAN).is_zero();
      });
      if (done == rows.end()) break;
      move(rows, static_cast<std::size_t>(done - rows.begin()), rows.size() - 1);
    }
    last = static_cast<store::RecNo>(rows.size());
  });
  return last;
}

}  // namespace station
