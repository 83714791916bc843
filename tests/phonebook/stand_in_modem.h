// A modem standing in on a pseudo-terminal: the phone book opens its slave side as COM1. Each
// command it gets (up to CR) is kept; set-up commands are answered "OK", a dial command with the
// answer the test chose: "BUSY", "NO CARRIER", "OK" or nothing at all.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class StandInModem {
 public:
  /// `answer` goes back to a dial command as "\r\n" + answer + "\r\n"; empty: silence.
  explicit StandInModem(std::string answer = {}) : answer_(std::move(answer)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ::grantpt(master_);
    ::unlockpt(master_);
    slave_ = ::ptsname(master_);
    termios raw{};
    ::tcgetattr(master_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master_, TCSANOW, &raw);
    thread_ = std::thread([this] { serve(); });
  }
  ~StandInModem() {
    stop_ = true;
    thread_.join();
    ::close(master_);
  }
  StandInModem(const StandInModem&) = delete;
  StandInModem& operator=(const StandInModem&) = delete;

  const std::string& device() const { return slave_; }
  /// `framed` false sends the answer's bytes alone; `setup_ok` false leaves set-up unanswered.
  void set_answer(std::string answer, bool framed = true, bool setup_ok = true) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
    framed_ = framed;
    setup_ok_ = setup_ok;
  }
  /// Every byte received so far.
  std::string received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  /// The commands received so far, each with its CR.
  std::vector<std::string> commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
  }
  /// Waits until `n` commands came; false after `wait`.
  bool wait_commands(std::size_t n, std::chrono::milliseconds wait = std::chrono::seconds(3)) const {
    auto until = std::chrono::steady_clock::now() + wait;
    while (commands().size() < n && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return commands().size() >= n;
  }

 private:
  void serve() {
    std::string line;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      char buffer[256];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      for (ssize_t i = 0; i < n; ++i) {
        line += buffer[i];
        if (buffer[i] == '\r') answer(std::exchange(line, {}));
      }
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  void answer(const std::string& command) {
    std::string reply;
    {
      std::lock_guard lock(mutex_);
      commands_.push_back(command);
      if (!command.starts_with("ATDT")) {
        if (setup_ok_) reply = "\r\nOK\r\n";
      } else if (!answer_.empty()) {
        reply = framed_ ? "\r\n" + answer_ + "\r\n" : answer_;
      }
    }
    if (!reply.empty()) [[maybe_unused]]
      auto n = ::write(master_, reply.data(), reply.size());
  }

  int master_ = -1;
  std::string slave_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string answer_;
  bool framed_ = true;
  bool setup_ok_ = true;
  std::string received_;
  std::vector<std::string> commands_;
};
