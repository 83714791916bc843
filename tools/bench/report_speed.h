// The reports' speed: gathering a month of tickets and building each report from it, beside
// sqlite3 grouping the same rows, stored in its own database file with the index it would use.
#pragma once

#include <filesystem>

namespace bench {

struct ReportSpeed {
  int tickets = 0;
  double ours = 0;    ///< seconds: the month gathered and the slowest report built and saved
  double sqlite = 0;  ///< seconds: sqlite3 grouping the month's stored rows by order
};

/// Writes a month of 31 days of 600 tickets into `dir` and measures both.
ReportSpeed report_speed(const std::filesystem::path& dir);

}  // namespace bench
