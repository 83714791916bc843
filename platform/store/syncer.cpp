/*
 * One thread takes the whole set of waiting files at a time and syncs them outside the lock, so
 * callers can add more meanwhile. wait() compares the calls asked for with those the finished
 * batches cover.
 */
#include "platform/store/syncer.h"

#include <utility>

#include "platform/store/file.h"

namespace store {

Syncer::Syncer() : thread_([this] { work(); }) {}

Syncer::~Syncer() {
  {
    std::lock_guard hold(lock_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Syncer::sync(const std::set<std::filesystem::path>& files) {
  if (files.empty()) return;
  {
    std::lock_guard hold(lock_);
    waiting_.insert(files.begin(), files.end());
    ++asked_;
  }
  changed_.notify_all();
}

void Syncer::wait() {
  std::unique_lock hold(lock_);
  changed_.wait(hold, [this] { return done_ == asked_; });
  hold.unlock();
  check();
}

void Syncer::check() {
  std::unique_lock hold(lock_);
  if (!failure_) return;
  text::Failure told = *failure_;
  failure_.reset();
  hold.unlock();
  throw told;
}

void Syncer::work() {
  std::unique_lock hold(lock_);
  for (;;) {
    changed_.wait(hold, [this] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // ending, and nothing is left to sync
    auto files = std::exchange(waiting_, {});
    // Read under the same lock as the exchange: three calls merged into one batch raise done_ by 3
    // at once, and a call made during the syncing stays uncounted until the next batch.
    std::uint64_t upto = asked_;
    hold.unlock();
    std::optional<text::Failure> failed;
    for (const auto& f : files) {
      try {
        File(f, false).sync();
      } catch (const text::Failure& e) {
        if (!failed) failed = e;
      }
    }
    hold.lock();
    if (failed && !failure_) failure_ = failed;
    done_ = upto;
    changed_.notify_all();
  }
}

}  // namespace store
