/*
 * Gathers bytes into a line across calls until a CR arrives, then upper-cases the line, records it
 * and appends its answer to the echo already collected.
 */
#include "tools/modem-sim/modem.h"

#include <cctype>

namespace modem_sim {

std::string Modem::take(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    if (echo_) out += c;
    if (c == '\n') continue;
    if (c != '\r') {
      line_ += c;
      continue;
    }
    std::string command;
    for (char k : line_) command += static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
    line_.clear();
    if (command.empty()) continue;
    commands_.push_back(command);
    out += answer(command);
  }
  return out;
}

std::string Modem::answer(const std::string& command) {
  auto result = [](const char* text) { return std::string("\r\n") + text + "\r\n"; };
  if (!command.starts_with("AT")) return result("ERROR");
  std::string rest = command.substr(2);
  if (rest.starts_with("D")) {
    // Skips the dialling mode letter if there is one: "DT123" and "D123" both give "123".
    std::size_t from = rest.size() > 1 && (rest[1] == 'T' || rest[1] == 'P') ? 2 : 1;
    dialled_ = rest.substr(from);
    return result(busy_ ? "BUSY" : "OK");
  }
  // The command's own bytes were echoed before this point, so "ATE0" still comes back once.
  if (rest.find("E0") != std::string::npos) echo_ = false;
  if (rest.find("E1") != std::string::npos) echo_ = true;
  return result("OK");
}

}  // namespace modem_sim
