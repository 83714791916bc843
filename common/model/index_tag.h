// Index tags of a table as data: the store writes them as the table's structural index file.
// Orders are always computed from the rows; the index files are only for other programs.
#pragma once

#include "platform/store/structural_index.h"

namespace model {

using IndexTag = store::TagSpec;

}  // namespace model
