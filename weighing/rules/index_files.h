// The tool's standalone index files, for the plant's other programs: each is built whole from
// its table's rows whenever the table is opened. The tool computes its own orders from the rows
// and never reads them back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/order.h"
#include "platform/store/table.h"

namespace weighing {

struct IndexKey {
  std::string expression;  ///< as the file states it: "CODE", "TIME+BHAP+BCODE"
  store::KeyFn key;
  int length = 0;
  bool numeric = false;
};

/// Text fields joined, each in its stored width.
IndexKey text_key(const store::Schema& schema, const std::vector<std::string>& fields);
IndexKey number_key(const std::string& field);
/// Stored order.
IndexKey record_number_key();
/// Size, strength in three places and slump in two: the designation order of the mix designs.
IndexKey designation_key();

void write_index_file(const std::filesystem::path& file, const store::Table& table, const IndexKey& key);

}  // namespace weighing
