// Rows of the day schedule: numbering new orders and orders recalled.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/operator.h"
#include "platform/store/workspace.h"

namespace common {

/// Appends a blank order numbered one above the highest number of the day, deleted rows
/// included, and returns its record. A number beyond two digits is refused with a message and
/// nothing is written.
std::optional<store::RecNo> append_order(store::Table& schedule, host::Operator& op);

/// Takes the delete mark off `rows[i]`, one of every row of the day. An order deleted by the
/// office's Del lost its number (0, which no queue takes): recalled, it is numbered as a new
/// order is, one above the highest of the day. Past two digits it fails, changing nothing.
void recall_in(std::vector<store::Row>& rows, std::size_t i);
/// Recalls record `order` so, every record held meanwhile: two programs numbering orders at the
/// same moment never give the same number.
void recall_order(store::Table& schedule, store::RecNo order);

}  // namespace common
