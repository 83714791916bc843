/*
 * Writes files so that a reader finds either the old contents or the new, not a half-written mix.
 * Bytes go to a temporary file named by beside(), are synced to disk if asked, and move_in() then
 * puts that file under the target's name in one step. BuiltFile does this for output that arrives
 * in pieces, replace_file() and place_new_file() for bytes already at hand.
 */
#include "platform/store/save.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

[[noreturn]] void fail_write(const fs::path& p, int err) {
  if (err == ENOSPC || err == EDQUOT)
    throw Failure(Fault::disk_full, "디스크가 가득 찼습니다: " + p.string());
  throw Failure(Fault::write_failed,
                "파일을 쓸 수 없습니다: " + p.string() + " (" + std::strerror(err) + ")");
}

// write() may take only part of the bytes, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. A return of 0 sets no errno and is reported as a full disk.
void write_all(int fd, const fs::path& p, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail_write(p, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

void write_built(const fs::path& built, std::string_view bytes, bool durable = true) {
  int fd = ::open(built.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail_write(built, errno);
  try {
    write_all(fd, built, bytes);
    // Synced before the move, since otherwise a power loss could leave the target's name on a file
    // whose contents never reached the disk.
    if (durable && ::fsync(fd) != 0) fail_write(built, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(built.c_str());
    throw;
  }
  ::close(fd);
}

}  // namespace

BuiltFile::BuiltFile(const fs::path& target) : target_(target), built_(beside(target)) {
  fd_ = ::open(built_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) fail_write(built_, errno);
}

// A negative fd_ means finish() got as far as closing the file; otherwise the unfinished file is
// removed and the target stays as it was.
BuiltFile::~BuiltFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(built_.c_str());
}

void BuiltFile::append(std::string_view bytes) { write_all(fd_, built_, bytes); }

// pwrite() leaves the file position alone, so a later append() still continues at the end of what
// was appended before.
void BuiltFile::write_at(std::uint64_t offset, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail_write(built_, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

void BuiltFile::finish(bool durable) {
  // A failed sync throws with fd_ still open, which leaves the cleanup to the destructor. After
  // the close below, move_in() removes the file itself if it fails.
  if (durable && ::fsync(fd_) != 0) fail_write(built_, errno);
  ::close(fd_);
  fd_ = -1;
  move_in(built_, target_, true);
}

// The name lies in the target's own directory because a rename cannot cross file systems. For
// a/t.dbf it has the form a/.t.dbf.1234.98765.new, from the process id and a random number.
fs::path beside(const fs::path& target) {
  std::random_device random;  // a fresh name each call, without a counter kept anywhere
  return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(random()) + ".new");
}

// Takes over the built file: it is either moved in or removed, also when this throws. False is
// returned only without `replace`, when the target already exists.
bool move_in(const fs::path& built, const fs::path& target, bool replace) {
  if (replace) {
    // Swapped with the file there and that one removed, as one step for a reader like a rename:
    // a rename over a file makes some file systems (ext4) write the new one out first, which
    // takes longer than writing it did. Where swapping is not offered, a rename.
    if (::syscall(SYS_renameat2, AT_FDCWD, built.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
      ::unlink(built.c_str());
      return true;
    }
    // Also the way a first save goes, as there is no file yet to swap with.
    if (::rename(built.c_str(), target.c_str()) == 0) return true;
    // Kept before unlink(), which may overwrite errno.
    int err = errno;
    ::unlink(built.c_str());
    fail_write(target, err);
  }
  // The kernel tests and renames in one step, so a file created by another process at that moment
  // is not overwritten.
  if (::syscall(SYS_renameat2, AT_FDCWD, built.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  int err = errno;
  if (err == EINVAL ||
      err == ENOSYS) {  // file systems without renameat2: a hard link also refuses to replace
    if (::link(built.c_str(), target.c_str()) == 0) {
      ::unlink(built.c_str());
      return true;
    }
    // The error of link() replaces the earlier one, so an existing target returns false on this
    // path too.
    err = errno;
  }
  ::unlink(built.c_str());
  if (err == EEXIST) return false;
  fail_write(target, err);
}

void replace_file(const fs::path& target, std::string_view bytes, bool durable) {
  fs::path built = beside(target);
  write_built(built, bytes, durable);
  move_in(built, target, true);
}

// The bytes are written and synced before the target's existence is known, so a false return costs
// a full write.
bool place_new_file(const fs::path& target, std::string_view bytes) {
  fs::path built = beside(target);
  write_built(built, bytes);
  return move_in(built, target, false);
}

}  // namespace store
