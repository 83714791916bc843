// A panel's reply on the real station: from the last byte of a reply on the line to its work done
// and the screen painted, of which the 0.2-second gap that ends a message is the floor. The first
// batch records the load's ticket and writes the export copies; the finished load prints it.
#pragma once

#include <filesystem>

namespace bench {

/// Milliseconds, the slowest of each kind of reply; 1e9 when one went unanswered.
struct Replies {
  double recorded = 0;  ///< the first batch: the ticket recorded
  double printed = 0;   ///< the load finished: the ticket printed, the next load moved up
};

/// The replies for `loads` loads waiting in plant 1's queue (at most its five slots) of the plant
/// made by mkplant in `plant`; its station folder holds the busy day.
Replies reply_latency(const std::filesystem::path& bin, const std::filesystem::path& plant, int loads);

}  // namespace bench
