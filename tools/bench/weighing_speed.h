// The weighing record's speed: a day of loads computed, written, added to the totals and sent
// to LPT1, beside writing the same bytes plainly.
#pragma once

#include <filesystem>

namespace bench {

struct WeighingSpeed {
  int loads = 0;
  double ours = 0;   ///< milliseconds: the run from the invoices to the record at LPT1
  double write = 0;  ///< milliseconds: the record's bytes written to a file and to LPT1
};

/// Fills plant 1's invoice file of a past day in the office of the sample plant `dir` with
/// `loads` loads and runs its record.
WeighingSpeed weighing_speed(const std::filesystem::path& dir, int loads);

}  // namespace bench
