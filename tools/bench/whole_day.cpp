/*
 * Runs the day journey's test with its length, kills and seed passed in environment variables,
 * then reads back the name and value pairs it leaves in a temporary file. Both that file and its
 * list of faults are removed after reading.
 */
#include "tools/bench/whole_day.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tools/bench/process.h"

namespace fs = std::filesystem;

namespace bench {

std::map<std::string, double> whole_day(const fs::path& bin, const std::string& filter, int loads, int kills,
                                        unsigned seed) {
  fs::path figures = fs::temp_directory_path() / fmt::format("kestal-day-{}.txt", ::getpid());
  // A leftover file of this name would otherwise pass for this run's figures if the test wrote
  // none.
  fs::remove(figures);
  ::setenv("KESTAL_DAY_LOADS", std::to_string(loads).c_str(), 1);
  ::setenv("KESTAL_DAY_KILLS", std::to_string(kills).c_str(), 1);
  ::setenv("KESTAL_DAY_SEED", std::to_string(seed).c_str(), 1);
  ::setenv("KESTAL_DAY_FIGURES", figures.c_str(), 1);
  timed_run({(bin / "day_journey_test").string(), "--gtest_filter=" + filter});
  // Unset again so that later child processes don't inherit this run's length.
  for (const char* name : {"KESTAL_DAY_LOADS", "KESTAL_DAY_KILLS", "KESTAL_DAY_SEED", "KESTAL_DAY_FIGURES"})
    ::unsetenv(name);
  std::map<std::string, double> out;
  std::ifstream in(figures);
  std::string name;
  for (double v; in >> name >> v;) out[name] = v;
  fs::remove(figures);
  // What did not hold, said before the figures that count it.
  fs::path faults = figures.string() + ".faults";
  std::ifstream said(faults);
  for (std::string line; std::getline(said, line);) fmt::print("  {}\n", line);
  fs::remove(faults);
  return out;
}

}  // namespace bench
