// Rows of the day schedule: numbering new orders.
#pragma once

#include <optional>

#include "platform/host/operator.h"
#include "platform/store/workspace.h"

namespace common {

/// Appends a blank order numbered one above the highest number of the day, deleted rows
/// included, and returns its record. A number beyond two digits is refused with a message and
/// nothing is written.
std::optional<store::RecNo> append_order(store::Table& schedule, host::Operator& op);

}  // namespace common
