// Runs an outside program with a fixed argument list and returns what it printed.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct Output {
  int status = -1;
  std::string out;
};

/// Runs `argv` (no shell) and collects standard output; standard error goes to ours.
Output run(const std::vector<std::string>& argv);

/// Lines of the outside reader's JSON dump of a table: field names first, then one record a line.
std::vector<std::string> dbf_dump(const std::string& table);

/// Lines of the outside reader's dump of a workbook or of a compound file's stream, as
/// xls_dump.py describes them; empty when the reader fails or complains.
std::vector<std::string> xls_dump(const std::vector<std::string>& args);

}  // namespace testing_support
