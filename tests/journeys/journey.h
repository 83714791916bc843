// Driving the real programs as an operator does: a plant made by mkplant, the program started in
// its working folder on the test's X display, keys pressed with xdotool, and the files looked at.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace journey {

class Journey {
 public:
  explicit Journey(bool sample = true);
  ~Journey();

  std::filesystem::path station() const { return dir_.path() / "station/kestal/DISPO"; }
  std::filesystem::path office() const { return dir_.path() / "office/kestal/DISPO"; }

  /// Starts `program` (from the build's bin folder) in `folder`, its output to `output` when one
  /// is given; returns which program it is (0 for the first) for running() and wait_exit().
  int start(const std::string& program, const std::filesystem::path& folder,
            std::vector<std::string> args = {}, const std::filesystem::path& output = {});
  /// Waits until a window whose title contains `title` is shown and has the keyboard; false after
  /// `seconds`.
  bool wait_window(const std::string& title, double seconds = 10);
  /// Waits until such a window is shown, whichever window has the keyboard; false after `seconds`.
  bool wait_shown(const std::string& title, double seconds = 10);
  /// Keys by their X names ("Insert", "Tab", "Escape", "Return", "F5"), to the focused window.
  void keys(const std::vector<std::string>& names);
  /// Gives the window whose title contains `title` the keyboard.
  void activate(const std::string& title);
  /// Clicks `times` with mouse `button` (1 left, 3 right) at (x, y) inside that window.
  void click(const std::string& title, int x, int y, int times = 1, int button = 1);
  /// Types ASCII text into the focused control.
  void type(const std::string& text);
  /// Gives the windows a moment after one opens or closes, as an operator's eye does.
  void settle() const;
  /// Waits until `done` holds; false after `seconds`.
  bool wait_until(const std::function<bool()>& done, double seconds = 10);
  /// Esc and "예" to the quit question: the program's exit code, -1 when it did not end.
  int quit(int which = 0);
  /// Waits for the program to end; its exit code, or -1 when it still runs after `seconds`.
  int wait_exit(double seconds = 10, int which = 0);
  bool running(int which = 0);
  pid_t pid(int which = 0) const { return pids_.at(which); }
  /// Kills the program as a power cut does (SIGKILL) and waits for it to be gone.
  void kill(int which = 0);
  /// Saves the screen as a PNG in the test's output folder, for looking at a failure.
  void screenshot(const std::string& name);

 private:
  void xdotool(std::vector<std::string> args);
  testing_support::TempDir dir_;
  std::vector<pid_t> pids_;
};

}  // namespace journey
