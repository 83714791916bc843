// An open file with positioned reads and writes and open-file-description byte-range locks.
// All of the table store's operating-system calls go through the `Io` seam, so tests can make
// a write fail (a full disk) at any byte.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace store {

class Io {
 public:
  virtual ~Io() = default;
  virtual ssize_t pread(int fd, void* buf, std::size_t n, off_t at) const;
  virtual ssize_t pwrite(int fd, const void* buf, std::size_t n, off_t at) const;
  virtual int fsync(int fd) const;
  /// The plain operating system.
  static const Io& system();
};

/// Byte offsets of the locks. They lie far past any table's end, so they guard without
/// blocking readers of the data, and they mean the same to every program that opens the file.
namespace lock_at {
inline constexpr off_t open_mode = off_t{1} << 40;  ///< shared openers read-lock it, exclusive write-locks
inline constexpr off_t header = open_mode + 1;      ///< appends and structure changes
inline constexpr off_t index = open_mode - 1;       ///< one rewrite of the structural index at a time
inline constexpr off_t record(std::uint32_t n) { return header + n; }
}  // namespace lock_at

/// How often a lock is tried before the table is reported in use.
inline constexpr int lock_tries = 1000;

class File {
 public:
  File() = default;
  /// Opens an existing file; throws text::Failure (file_missing, file_unreadable).
  File(const std::filesystem::path& path, bool writable, const Io& io = Io::system());
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool is_open() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  std::uint64_t size() const;

  /// Reads up to `n` bytes at `at`; fewer at the end of the file.
  std::string read(std::uint64_t at, std::size_t n) const;
  /// Writes all of `bytes` at `at` or throws (disk_full, write_failed).
  void write(std::uint64_t at, std::string_view bytes) const;
  void sync() const;

  /// One attempt at a lock of `len` bytes from `at`.
  bool try_lock(off_t at, off_t len, bool exclusive) const;
  /// Up to lock_tries attempts, a millisecond apart; false when all failed.
  bool lock(off_t at, off_t len, bool exclusive) const;
  void unlock(off_t at, off_t len) const;

 private:
  int fd_ = -1;
  std::filesystem::path path_;
  const Io* io_ = nullptr;
};

/// Holds a lock for a scope.
class LockGuard {
 public:
  LockGuard(const File& file, off_t at, off_t len, bool exclusive);  ///< throws record_in_use
  ~LockGuard();
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

 private:
  const File& file_;
  off_t at_, len_;
};

}  // namespace store
