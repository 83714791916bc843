/*
 * Starts programs with posix_spawn and measures them from outside. A Process keeps a long-running
 * child and reads its figures from /proc by pid until the destructor ends it; timed_run waits for
 * a short program and returns the wall time; wait_window runs xdotool again and again until it
 * finds a window. The argument arrays are null-terminated and point into strings that must outlive
 * the spawn call.
 */
#include "tools/bench/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace bench {

Process::Process(const std::filesystem::path& exe, const std::filesystem::path& folder,
                 std::vector<std::string> args) {
  std::vector<std::string> argv{exe.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> c;
  c.reserve(argv.size() + 1);
  // These pointers lead into argv's strings, so argv must not grow or change from here until the
  // spawn.
  for (auto& a : argv) c.push_back(a.data());
  c.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes folder before it runs the program, so a relative `exe` would be looked up
  // from `folder`.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn(&pid_, exe.c_str(), &actions, nullptr, c.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
  // pid_ starts at -1, and kill takes -1 as every process it may signal and 0 as the whole process
  // group. After a real kill the wait reaps the child, so no zombie is left.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

double Process::cpu_seconds() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  // The program name stands in parentheses and may itself hold blanks or parentheses, so the
  // fields are counted from the last one; + 2 steps over it and the blank.
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  long utime = 0, stime = 0;
  fields >> utime >> stime;
  // Both counts are in clock ticks: 250 ticks at 100 a second are 2.5 seconds.
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

namespace {

/// A line of /proc/<pid>/status in kilobytes, as megabytes.
double status_mb(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  // The key must stand at the start of the line. stod skips the blanks and stops at the unit, so
  // "VmRSS: 20480 kB" gives 20.0. Without such a line the result is 0.
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  return 0;
}

}  // namespace

double Process::resident_mb() const { return status_mb(pid_, "VmRSS:"); }

double Process::peak_mb() const { return status_mb(pid_, "VmHWM:"); }

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double timed_run(std::vector<std::string> argv) {
  std::vector<char*> c;
  c.reserve(argv.size() + 1);
  for (auto& a : argv) c.push_back(a.data());
  c.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  // Taken before the spawn, so the program's start-up is part of its time.
  double t0 = now();
  pid_t pid;
  // posix_spawn does not search PATH, so the first argument has to be the program's path.
  int started = posix_spawn(&pid, c[0], &quiet, nullptr, c.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return now() - t0;
}

bool wait_window(const std::string& title, double seconds) {
  double until = now() + seconds;
  while (now() < until) {
    pid_t pid;
    const char* argv[] = {"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, argv[0], &quiet, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // xdotool's search exits with 0 only when a window matched. The deadline is checked between
    // tries, so a slow try can run past it.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace bench
