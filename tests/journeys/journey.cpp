/*
 * Starts programs as child processes and works their windows through separate xdotool runs.
 * start() files each child's pid in pids_ and returns its index, by which running(), kill(),
 * quit() and wait_exit() find it again. Entries are never erased, only set to -1 once a child is
 * reaped by kill() or wait_exit(), so an index stays good across restarts. Window calls know a
 * window only by part of its title, and keys go to whichever window has the keyboard, so
 * wait_window() or activate() comes before keys() and type().
 */
#include "tests/journeys/journey.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/run.h"

extern char** environ;

namespace journey {
namespace fs = std::filesystem;

Journey::Journey(bool sample) {
  std::vector<std::string> argv{std::string(KESTAL_BIN) + "/mkplant", dir_.path().string()};
  if (sample) argv.push_back("--sample");
  testing_support::run(argv);
}

// The body runs before dir_ is destroyed, so the programs started here are killed and reaped while
// their folder still exists.
Journey::~Journey() {
  for (int i = 0; i < static_cast<int>(pids_.size()); ++i) {
    if (!running(i)) continue;
    ::kill(pids_[i], SIGKILL);
    ::waitpid(pids_[i], nullptr, 0);
  }
}

int Journey::start(const std::string& program, const fs::path& folder, std::vector<std::string> args,
                   const fs::path& output) {
  std::string exe = std::string(KESTAL_BIN) + "/" + program;
  std::vector<std::string> argv{exe};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into argv's strings, so argv must not change between here and the spawn.
  std::vector<char*> c_args;
  c_args.reserve(argv.size() + 1);
  for (auto& a : argv) c_args.push_back(a.data());
  c_args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes folder before exe is looked up, so a relative KESTAL_BIN would be resolved
  // inside `folder`.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Only standard output is redirected, and it is appended: a program started again with the same
  // file adds to what the earlier run wrote.
  if (!output.empty())
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  posix_spawn(&pid, exe.c_str(), &actions, nullptr, c_args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  pids_.push_back(pid);
  return static_cast<int>(pids_.size()) - 1;
}

namespace {

bool active_is(const std::string& title) {
  auto found = testing_support::run({"/usr/bin/xdotool", "getactivewindow", "getwindowname"});
  return found.status == 0 && found.out.find(title) != std::string::npos;
}

}  // namespace

void Journey::activate(const std::string& title) {
  // Asked again until it holds: on a busy machine the window manager may not have taken the
  // window in yet, and a request made before it does is lost.
  wait_until([&] {
    xdotool({"search", "--onlyvisible", "--name", title, "windowactivate", "--sync"});
    return active_is(title);
  });
}

void Journey::click(const std::string& title, int x, int y, int times, int button) {
  activate(title);
  // Raised as well: a window that overlaps it would take a click meant for it.
  xdotool({"search", "--onlyvisible", "--name", title, "windowraise", "mousemove", "--window", "%1",
           std::to_string(x), std::to_string(y), "click", "--repeat", std::to_string(times), "--delay", "80",
           std::to_string(button)});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// `done` is asked at least once, even with no time left: with 0 seconds the loop is skipped and
// the last line alone decides. A slow `done` can overrun the limit, since the clock is read only
// between calls.
bool Journey::wait_until(const std::function<bool()>& done, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

bool Journey::wait_shown(const std::string& title, double seconds) {
  return wait_until(
      [&] {
        auto found = testing_support::run({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title});
        return found.status == 0 && !found.out.empty();
      },
      seconds);
}

bool Journey::wait_window(const std::string& title, double seconds) {
  // Shown is not enough: on a busy desktop the window manager gives it the keyboard later, and
  // keys pressed meanwhile go to the window below.
  bool active = wait_until([&] { return active_is(title); }, seconds);
  if (active) settle();  // the program's own first moves in it (a cell entered, a list read)
  return active;
}

void Journey::xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "/usr/bin/xdotool");
  testing_support::run(args);
}

void Journey::keys(const std::vector<std::string>& names) {
  for (const auto& k : names) {
    xdotool({"key", "--clearmodifiers", k});
    std::this_thread::sleep_for(std::chrono::milliseconds(120));  // as fast as a quick operator
  }
}

void Journey::type(const std::string& text) {
  xdotool({"type", "--delay", "40", text});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void Journey::settle() const { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

// WNOHANG returns 0 while the child runs. For one that has ended it reaps it, and the exit code is
// gone for a later wait_exit(), so call that one when the code matters.
bool Journey::running(int which) {
  pid_t pid = pids_.at(which);
  if (pid <= 0) return false;
  return ::waitpid(pid, nullptr, WNOHANG) == 0;
}

void Journey::kill(int which) {
  if (!running(which)) return;
  ::kill(pids_[which], SIGKILL);
  ::waitpid(pids_[which], nullptr, 0);
  pids_[which] = -1;
}

// The question must have the keyboard before Return is sent, or the key would go to another
// window. -1 means either that the question never came or that the program outlived the ten
// seconds after it.
int Journey::quit(int which) {
  keys({"Escape"});
  if (!wait_window("종료 확인")) return -1;
  keys({"Return"});  // "예"
  return wait_exit(10, which);
}

int Journey::wait_exit(double seconds, int which) {
  int status = 0;
  pid_t pid = pids_.at(which);
  bool ended = wait_until([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, seconds);
  if (!ended) return -1;
  // A reaped pid may be given to another process, so it is forgotten here and the destructor
  // cannot signal it.
  pids_[which] = -1;
  // A program ended by a signal gives 128, whichever signal it was.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void Journey::screenshot(const std::string& name) {
  testing_support::run(
      {"/usr/bin/import", "-window", "root", (fs::temp_directory_path() / (name + ".png")).string()});
}

}  // namespace journey
