// A table of the older kind, as other programs of a plant still keep them: dBASE III with its
// memos in a .DBT file of plain 512-byte blocks, each block number written out in digits.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// Writes `dbf` with the fields NAME (text 12) and NOTE (memo), one record per name, and the
/// memo file beside it holding the notes. An empty note leaves its record without a memo.
void write_old_memo_table(const std::filesystem::path& dbf, const std::vector<std::string>& names,
                          const std::vector<std::string>& notes);

}  // namespace testing_support
