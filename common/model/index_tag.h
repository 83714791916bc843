// Index tags of a table as data: the store writes them as the table's structural index file.
// Orders are always computed from the rows; the index files are only for other programs.
#pragma once

#include <string_view>
#include <vector>

namespace model {

struct IndexTag {
  std::string_view tag;  ///< "T_CODE"
  std::string_view key;  ///< the field it orders by
};

}  // namespace model
