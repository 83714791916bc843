/*
 * Wraps one file descriptor for positioned reads and writes, flushes and byte-range locks. Reads,
 * writes and flushes go through the Io given at opening, while opening, size and locks call the
 * system directly. A File owns its descriptor, and a LockGuard borrows the File to hold a lock for
 * a scope. Failures throw text::Failure, except that try_lock and lock return false.
 */
#include "platform/store/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/text/failure.h"

namespace store {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

ssize_t Io::pread(int fd, void* buf, std::size_t n, off_t at) const { return ::pread(fd, buf, n, at); }
ssize_t Io::pwrite(int fd, const void* buf, std::size_t n, off_t at) const {
  return ::pwrite(fd, buf, n, at);
}
int Io::fsync(int fd) const { return ::fsync(fd); }

const Io& Io::system() {
  static const Io io;
  return io;
}

// Only the address of io is kept, so the object must outlive this File.
File::File(const fs::path& path, bool writable, const Io& io) : path_(path), io_(&io) {
  fd_ = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd_ >= 0) return;
  // Saved at once, since building the messages may change errno.
  int err = errno;
  if (err == ENOENT) throw Failure(Fault::file_missing, "파일이 없습니다: " + path.string());
  throw Failure(Fault::file_unreadable,
                "파일을 열 수 없습니다: " + path.string() + " (" + std::strerror(err) + ")");
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

File::File(File&& o) noexcept : fd_(o.fd_), path_(std::move(o.path_)), io_(o.io_) { o.fd_ = -1; }

File& File::operator=(File&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    path_ = std::move(o.path_);
    io_ = o.io_;
    o.fd_ = -1;
  }
  return *this;
}

std::uint64_t File::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0)
    throw Failure(Fault::file_unreadable, "파일 크기를 알 수 없습니다: " + path_.string());
  return static_cast<std::uint64_t>(st.st_size);
}

std::string File::read(std::uint64_t at, std::size_t n) const {
  std::string out(n, '\0');
  std::size_t done = 0;
  while (done < n) {
    ssize_t r = io_->pread(fd_, out.data() + done, n - done, static_cast<off_t>(at + done));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) throw Failure(Fault::file_unreadable, "파일을 읽을 수 없습니다: " + path_.string());
    // At the end of the file the bytes read so far are returned, without an error.
    if (r == 0) break;
    done += static_cast<std::size_t>(r);
  }
  out.resize(done);
  return out;
}

void File::write(std::uint64_t at, std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t r = io_->pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
    if (r < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno and counts as a full disk. Bytes from earlier rounds
    // stay in the file when this throws.
    int err = r < 0 ? errno : ENOSPC;
    if (r <= 0 && (err == ENOSPC || err == EDQUOT))
      throw Failure(Fault::disk_full, "디스크가 가득 찼습니다: " + path_.string());
    if (r <= 0) throw Failure(Fault::write_failed, "파일을 쓸 수 없습니다: " + path_.string());
    done += static_cast<std::size_t>(r);
  }
}

void File::sync() const {
  if (io_->fsync(fd_) != 0)
    throw Failure(Fault::write_failed, "파일을 디스크에 쓸 수 없습니다: " + path_.string());
}

// The lock belongs to the open file description, so two File objects opened on the same path
// conflict even within one process. An exclusive lock needs a file opened writable. False covers
// any error, not only a lock held elsewhere.
bool File::try_lock(off_t at, off_t len, bool exclusive) const {
  struct flock fl {};
  fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = len;
  return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
}

bool File::lock(off_t at, off_t len, bool exclusive) const {
  // With a pause after each failed try, 1000 tries wait at least about a second.
  for (int i = 0; i < lock_tries; ++i) {
    if (try_lock(at, len, exclusive)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void File::unlock(off_t at, off_t len) const {
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = len;
  ::fcntl(fd_, F_OFD_SETLK, &fl);
}

// Keeps a reference, so the File must outlive the guard. When this throws, no destructor runs and
// nothing is unlocked.
LockGuard::LockGuard(const File& file, off_t at, off_t len, bool exclusive)
    : file_(file), at_(at), len_(len) {
  if (!file.lock(at, len, exclusive))
    throw Failure(Fault::record_in_use, "다른 사용자가 사용 중입니다: " + file.path().string());
}

LockGuard::~LockGuard() { file_.unlock(at_, len_); }

}  // namespace store
