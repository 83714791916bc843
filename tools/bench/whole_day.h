// The whole day of the journeys at full length: the day journey's test run with 600 loads, then
// again with the station killed 100 times, and the figures it leaves.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bench {

/// The figures of one run ("loads", "kills", "seconds", "station_mb_start", … "faults"); empty
/// when the run could not start. `filter` picks the test, the environment gives its length.
std::map<std::string, double> whole_day(const std::filesystem::path& bin, const std::string& filter,
                                        int loads, int kills, unsigned seed);

}  // namespace bench
