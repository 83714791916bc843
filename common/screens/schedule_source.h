// The schedule as its grid sees it. The station moves orders by moving whole records, so an
// order is known by its number: the cursor and a value being typed follow the order to the
// record that holds it now, and a value is written into that record.
#pragma once

#include "platform/forms/grid_source.h"

namespace common {

class ScheduleSource : public forms::CursorSource {
 public:
  explicit ScheduleSource(store::Area schedule) : CursorSource(schedule) {}
  void write(store::RecNo recno, int column, const store::Value& value) override;
  void set_deleted(store::RecNo recno, bool deleted) override;
  std::optional<Found> find_again(const store::Row& was) const override;
  /// The record that holds now the order the snapshot shows at `recno`.
  store::RecNo holding(store::RecNo recno) const;
};

}  // namespace common
