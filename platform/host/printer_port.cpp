/*
 * Looks up the LPT1 target, opens it according to what is on disk, and writes the whole job before
 * closing. Each failing system call ends in the same printer failure, built from the target and
 * its errno.
 */
#include "platform/host/printer_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/text/failure.h"

namespace host {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

[[noreturn]] void fail(const fs::path& target, int err) {
  throw Failure(Fault::printer,
                "프린터 포트 LPT1에 쓸 수 없습니다: " + target.string() + " (" + std::strerror(err) + ")");
}

/// A device is opened as it is; anything else is a file that grows by each job.
int open_port(const fs::path& target) {
  struct stat st {};
  // A target that is missing fails stat and so counts as a file, which O_CREAT then makes.
  bool device = ::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  int flags = device ? O_WRONLY | O_NOCTTY : O_WRONLY | O_APPEND | O_CREAT;
  int fd = ::open(target.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) fail(target, errno);
  return fd;
}

}  // namespace

void print_raw(const Site& site, std::string_view bytes) {
  std::optional<fs::path> target = site.port("LPT1");
  if (!target) throw Failure(Fault::printer, "프린터 포트 LPT1이 설정되어 있지 않습니다.");
  int fd = open_port(*target);
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // errno is saved first because close may overwrite it.
      int err = n < 0 ? errno : EIO;
      ::close(fd);
      fail(*target, err);
    }
    done += static_cast<std::size_t>(n);
  }
  // Some write errors surface only at close, so its result counts too.
  if (::close(fd) != 0) fail(*target, errno);
}

}  // namespace host
