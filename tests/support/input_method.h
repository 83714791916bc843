// A real Hangul input method for a test on its own X display, so that keys pressed as X events
// are composed into syllables as on a clerk's desktop. It runs on a D-Bus session of its own,
// with its configuration in a temporary folder and its Hangul engine on; programs started after
// it (they inherit the test's environment, which it sets until it is gone) type through it. Needs nothing of
// the machine's own desktop session.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testing_support {

class InputMethod {
 public:
  enum class Kind { fcitx5, ibus };

  /// Starts it and waits until its Hangul engine is ready; ready() tells whether that came. With
  /// `hangul` false the keyboard types Latin letters until the program or the clerk turns Hangul on.
  explicit InputMethod(Kind kind, bool hangul = true);
  ~InputMethod();
  InputMethod(const InputMethod&) = delete;
  InputMethod& operator=(const InputMethod&) = delete;

  bool ready() const { return ready_; }
  /// Waits until a program started since has connected to it, so that its keys are composed;
  /// false after `seconds`.
  bool wait_client(double seconds = 15) const;

 private:
  /// Sets a variable of the test's environment until the input method is gone.
  void set_env(const std::string& name, const std::string& value);
  bool start_bus();
  bool start_fcitx5(bool hangul);
  bool start_ibus(bool hangul);
  /// The bus that the programs reach the input method on.
  std::string im_bus() const;
  std::size_t clients() const;

  Kind kind_;
  TempDir dir_;
  std::string bus_;
  pid_t bus_pid_ = -1;
  pid_t im_pid_ = -1;
  std::size_t clients_ = 0;  ///< connections on its bus once it was ready
  bool ready_ = false;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

}  // namespace testing_support
