// The mix browse: every design of the slot in the design area, for direct entry or picking when
// a typed mix code has no design. Its gravel columns follow the field numbers of PP row 1.
#pragma once

#include "platform/forms/form.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

/// Copies the gravel amounts into GOL1..GOL4, opens the browse over `over` and waits for it to
/// close. The result is the row it stood on, or a new blank row when the slot has none.
store::Row browse_designs(ToolContext& cx, forms::Form& over);

}  // namespace weighing
