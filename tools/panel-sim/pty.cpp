/*
 * Sets up a pseudo-terminal in raw mode, puts a link to its slave side at the given path, and
 * moves bytes through the master side. The descriptor from stop_signals lets a caller's poll loop
 * end normally, so that the destructor runs.
 */
#include "tools/panel-sim/pty.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace panel_sim {
namespace fs = std::filesystem;

int stop_signals() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  // The signals have to be blocked, or their default action would end the process before the
  // descriptor is read.
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  return signalfd(-1, &stop, SFD_CLOEXEC);
}

Pty::Pty(fs::path link) : link_(std::move(link)) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
    throw std::runtime_error(std::string("가상 단말을 만들 수 없습니다: ") + std::strerror(errno));
  slave_ = ::ptsname(master_);
  slave_fd_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios raw{};  // bytes as they are: no echo, no line endings changed
  ::tcgetattr(slave_fd_, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave_fd_, TCSANOW, &raw);

  // Looks at the link itself, not its target, so a link left pointing to a vanished terminal is
  // still found and replaced.
  fs::file_status st = fs::symlink_status(link_);
  if (fs::is_symlink(st))
    fs::remove(link_);
  else if (fs::exists(st))
    throw std::runtime_error(link_.string() + " 는 링크가 아니라서 바꾸지 않습니다.");
  fs::create_directories(link_.parent_path());
  fs::create_symlink(slave_, link_);
}

// The link goes only while it still leads to this terminal; another panel may have taken it.
Pty::~Pty() {
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(link_, ec)) && fs::read_symlink(link_, ec) == slave_)
    fs::remove(link_, ec);
  if (slave_fd_ >= 0) ::close(slave_fd_);
  if (master_ >= 0) ::close(master_);
}

std::string Pty::read() {
  char buffer[512];
  ssize_t n = ::read(master_, buffer, sizeof buffer);
  // End of input and errors both give an empty string.
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

void Pty::write(std::string_view bytes) {
  // A write may take only part of the bytes, so the rest is offered again.
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace panel_sim
