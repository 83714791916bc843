// Walks down from a folder matching each part against the names on disk, ignoring ASCII case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// `from` joined with `parts`, each part spelled as the entry on disk that it matches. From the
/// first part with no match on, the parts are kept as written. When several entries match
/// (a folder holding both GER.DBF and ger.dbf), the exact spelling wins, else the first in order.
std::filesystem::path follow_case(std::filesystem::path from, const std::vector<std::string>& parts);

}  // namespace host
