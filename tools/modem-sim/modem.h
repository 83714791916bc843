// A modem as the phone book meets it: it takes "AT" command lines ended by CR, echoes what it is
// sent until "ATE0" turns the echo off, and answers each command with its result text, framed
// by CR LF. A dial ("ATD...") rings out and answers "OK" as a voice call placed, or "BUSY".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modem_sim {

class Modem {
 public:
  explicit Modem(bool busy = false) : busy_(busy) {}

  /// What the modem sends back for `bytes` received.
  std::string take(std::string_view bytes);
  /// The commands received so far, without their CR.
  const std::vector<std::string>& commands() const { return commands_; }
  /// The number of the last dial, as sent.
  const std::string& dialled() const { return dialled_; }

 private:
  std::string answer(const std::string& command);

  bool busy_;
  bool echo_ = true;
  std::string line_;
  std::vector<std::string> commands_;
  std::string dialled_;
};

}  // namespace modem_sim
