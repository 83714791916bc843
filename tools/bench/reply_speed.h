// A panel's reply on the real station: from the last byte of a batch reply on the line to the
// load's ticket recorded, the export copies written and the screen painted, of which the
// 0.2-second gap that ends a message is the floor.
#pragma once

#include <filesystem>

namespace bench {

/// Milliseconds, the slowest of `loads` batch replies, each for a load waiting in plant 1's queue
/// of the plant made by mkplant in `plant`; its station folder holds the busy day.
double reply_latency(const std::filesystem::path& bin, const std::filesystem::path& plant, int loads);

}  // namespace bench
