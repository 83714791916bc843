// Programs under measure: started in a folder, watched through /proc and the X display.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class Process {
 public:
  Process(const std::filesystem::path& exe, const std::filesystem::path& folder,
          std::vector<std::string> args = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  /// CPU seconds used so far (user and system).
  double cpu_seconds() const;
  /// Resident memory in megabytes.
  double resident_mb() const;
  /// The most resident memory it has held so far, in megabytes.
  double peak_mb() const;

 private:
  pid_t pid_ = -1;
};

/// Seconds on a steady clock.
double now();
/// Runs `argv` (no shell, its output thrown away) to its end; the seconds it took, -1 when it
/// could not start.
double timed_run(std::vector<std::string> argv);
/// True once a window whose title contains `title` is visible; false after `seconds`.
bool wait_window(const std::string& title, double seconds);

}  // namespace bench
