// A batching panel's end of a serial line, worked by the test: the frames the station sends are
// read off a pseudo-terminal at the path its site names for the port, and the replies are written
// back as the test says, with the pauses the test chooses.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tools/panel-sim/pty.h"

namespace journey {

class PanelLine {
 public:
  explicit PanelLine(const std::filesystem::path& link);

  /// The next whole frame (STX to ETX) the station sent; empty when none came within `seconds`.
  std::string frame(double seconds = 10);
  /// True when nothing at all arrives within `seconds`.
  bool quiet(double seconds);
  /// Bytes as a panel sends them, at once.
  void say(std::string_view bytes);
  /// The device goes away, as a pulled cable.
  void hang_up() { pty_.reset(); }

 private:
  std::unique_ptr<panel_sim::Pty> pty_;
  std::string pending_;
};

/// A plant-1 frame (46 bytes) or a plant-2 frame (49 bytes) of up to three slot texts.
std::string frame_of(int plant, std::string_view slot1, std::string_view slot2 = {},
                     std::string_view slot3 = {});

}  // namespace journey
