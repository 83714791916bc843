// The command line of panel-sim.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/panel-sim/panel.h"

namespace panel_sim {

struct Options {
  std::vector<std::string> links;  ///< where the pseudo-terminals appear, one panel each
  Timing timing;
  int loads = 0;  ///< stop after this many finished loads; 0 runs until stopped
  bool help = false;
};

/// Throws std::invalid_argument saying what is wrong.
Options parse(const std::vector<std::string>& args);
std::string usage();

}  // namespace panel_sim
