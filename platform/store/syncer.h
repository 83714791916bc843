// Puts files on the disk itself in a thread of its own. Waiting for the disk can take a second
// on a busy machine; the program goes on meanwhile, and waits only before a step that must not
// come before the files are on the disk.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/text/failure.h"

namespace store {

class Syncer {
 public:
  Syncer();
  /// Finishes the syncs asked for; a failure left then goes untold.
  ~Syncer();
  Syncer(const Syncer&) = delete;
  Syncer& operator=(const Syncer&) = delete;

  /// Puts `files` on the disk, with everything written to them before the call.
  void sync(const std::set<std::filesystem::path>& files);
  /// Waits until every sync asked for is done, then tells a failure as check() does.
  void wait();
  /// Throws the first failure met since the last one told (text::Failure of the file).
  void check();

 private:
  void work();

  std::mutex lock_;
  std::condition_variable changed_;
  std::set<std::filesystem::path> waiting_;
  std::uint64_t asked_ = 0, done_ = 0;
  std::optional<text::Failure> failure_;
  bool ending_ = false;
  std::thread thread_;  ///< last: it starts once the rest is made
};

}  // namespace store
