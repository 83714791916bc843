// Moving schedule rows: the physical order of the schedule is its display order, so an order
// moves by moving whole records. Each move is written at once under one lock, so an interrupted
// move neither loses nor doubles an order.
#pragma once

#include "platform/store/table.h"

namespace station {

/// Record `order` goes to the end; the records after it move up one place with their marks.
/// The moved record is recalled (its delete mark taken off; an order the office's Del numbered 0
/// numbered anew). Returns its new record number.
store::RecNo move_to_bottom(store::Table& schedule, store::RecNo order);
/// Record `order` goes to the front; the records before it move down one place.
store::RecNo move_to_top(store::Table& schedule, store::RecNo order);
/// As many passes as the table has records, each taking the first row the schedule shows whose
/// remaining volume is exactly 0 to the end (rows marked deleted too while they are shown).
/// Returns the last record.
store::RecNo completed_to_bottom(store::Table& schedule, bool deleted_shown = false);

}  // namespace station
