// Whole-file writes: a file is built beside its place, flushed, and only then moved in, so a
// reader sees either the old file or the new one, never a half-written one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace store {

/// Writes `bytes` as `target`, replacing any file there. Throws text::Failure (disk_full,
/// write_failed) and leaves the old file whole when it fails. Derived files that are rebuilt
/// after every change (index files) skip the flush to disk with `durable` false.
void replace_file(const std::filesystem::path& target, std::string_view bytes, bool durable = true);

/// Writes `bytes` as `target` only when no file is there. Returns false, writing nothing,
/// when one exists (also when another process places it first).
bool place_new_file(const std::filesystem::path& target, std::string_view bytes);

/// Moves a finished file `built` to `target`. With `replace` false it never replaces an existing
/// file and returns false (removing `built`) when one is there.
bool move_in(const std::filesystem::path& built, const std::filesystem::path& target, bool replace);

/// A file written piece by piece beside `target` and moved over it whole once finished, for a file
/// too large to hold in memory; dropped when it is never finished.
class BuiltFile {
 public:
  explicit BuiltFile(const std::filesystem::path& target);
  ~BuiltFile();
  BuiltFile(const BuiltFile&) = delete;
  BuiltFile& operator=(const BuiltFile&) = delete;
  void append(std::string_view bytes);
  /// Overwrites bytes already appended (a count known only at the end).
  void write_at(std::uint64_t offset, std::string_view bytes);
  /// Flushes it to disk (unless it is rebuilt from the books whenever they change: `durable`
  /// false) and moves it over the target.
  void finish(bool durable = true);

 private:
  std::filesystem::path target_, built_;
  int fd_ = -1;
};

/// A name beside `target` for a file being built: same folder, so the move is a rename.
std::filesystem::path beside(const std::filesystem::path& target);

}  // namespace store
