// The slot form `BAEHAP` "배합 자료": mix-design slots added as copies of slot 1, erased, and
// checked for their files. It changes only the slot files.
#pragma once

#include "weighing/screens/tool_context.h"

namespace forms {
class Form;
}

namespace weighing {

/// Opens the form over `owner`, which it disables until it closes.
forms::Form* open_slot_form(ToolContext& cx, forms::Form* owner);

}  // namespace weighing
