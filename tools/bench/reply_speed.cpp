/*
 * Plays the panel to a running station and measures how long each reply takes to reach the screen.
 * reply_latency fills the queue, opens the pseudo-terminal for COM1, starts dispo with
 * KESTAL_REPLY_LOG set, and clicks in its window. For each load it then writes the replies B and N
 * and lets paint watch the log for the paint that answers. Paints are matched to replies by their
 * count alone, so the log must start empty and the replies must go out one at a time.
 */
#include "tools/bench/reply_speed.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "common/model/ch_ip.h"
#include "platform/store/table.h"
#include "tools/bench/process.h"
#include "tools/panel-sim/pty.h"

namespace fs = std::filesystem;
extern char** environ;

namespace bench {
namespace {

const char* const title = "레미콘 출하관리 시스템";

// The steady clock is shared by all processes on Linux, so a time taken here can be subtracted
// from one the station logged, as long as both are nanoseconds.
long long monotonic_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Reading ends at the first text that is not a number; a log that does not exist yet gives an
// empty list.
std::vector<long long> probe_lines(const fs::path& log) {
  std::ifstream in(log);
  std::vector<long long> at;
  for (long long t; in >> t;) at.push_back(t);
  return at;
}

/// Waits until the probe has noted `count` paints; the last of them, or 0 after five seconds.
long long paint(const fs::path& log, std::size_t count, panel_sim::Pty& pty) {
  // The log is read afresh each round, and the poll's wait of up to 2 ms keeps the loop from
  // spinning.
  for (double t0 = now(); now() - t0 < 5;) {
    pollfd p{.fd = pty.fd(), .events = POLLIN, .revents = 0};
    if (::poll(&p, 1, 2) > 0 && (p.revents & POLLIN)) pty.read();  // the frames the station sends
    auto lines = probe_lines(log);
    if (lines.size() >= count) return lines[count - 1];
  }
  return 0;
}

void click_online() {
  // --sync holds back the mouse until the window is active. %1 is the first window found, and 40,
  // 622 count from that window's corner, so the click depends on the screen's layout.
  std::vector<std::string> argv{"/usr/bin/xdotool",
                                "search",
                                "--onlyvisible",
                                "--name",
                                title,
                                "windowactivate",
                                "--sync",
                                "mousemove",
                                "--window",
                                "%1",
                                "40",
                                "622",
                                "click",
                                "1"};
  std::vector<char*> c;
  c.reserve(argv.size() + 1);
  for (auto& a : argv) c.push_back(a.data());
  c.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, c[0], nullptr, nullptr, c.data(), environ) == 0) ::waitpid(pid, nullptr, 0);
}

}  // namespace

Replies reply_latency(const fs::path& bin, const fs::path& plant, int loads) {
  fs::path station = plant / "station/kestal/DISPO";
  auto queue = store::Table::open(station / "MADBF/CH_IP1.DBF");
  // The slots are updated in place, not appended, so records 1 to `loads` must already exist.
  for (int s = 1; s <= loads; ++s)
    queue->update(s, [&](store::Row& r) {
      r[ch_ip::CODE] = s;
      r[ch_ip::BCODE] = "1-001";
      r[ch_ip::LUBE] = text::Decimal(6);
      r[ch_ip::S_LUBE] = text::Decimal(6);
      r[ch_ip::CNO] = std::to_string(1000 + s);
      r[ch_ip::BNO] = "1";
    });
  // Lets go of the table before the station starts and works with the same file.
  queue.reset();
  panel_sim::Pty pty(plant / "ports/COM1");
  fs::path log = fs::temp_directory_path() / ("kestal-replies-" + std::to_string(::getpid()) + ".txt");
  // Lines left in a log of the same name would be counted as paints.
  fs::remove(log);
  ::setenv("KESTAL_REPLY_LOG", log.c_str(), 1);
  // The variable is set only around this start: the station inherits it, the xdotool runs that
  // follow do not.
  Process dispo(bin / "dispo", station);
  ::unsetenv("KESTAL_REPLY_LOG");
  wait_window(title, 30);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  click_online();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Replies worst{};
  // Milliseconds from `reply` written to the screen painted after it; false when none came.
  auto timed = [&](const char* reply, std::size_t paints, double& slowest) {
    long long sent = monotonic_ns();
    pty.write(reply);
    long long shown = paint(log, paints, pty);
    // Keeps the slowest reply so far, in milliseconds; a missing paint sets 1e9, which stands out
    // from any measured time.
    slowest = shown ? std::max(slowest, static_cast<double>(shown - sent) / 1e6) : 1e9;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return shown != 0;
  };
  // Each reply is expected to bring one paint: the third load (i = 2) waits for paint 5 after B
  // and paint 6 after N. A missing paint would put the later counts out of step, so the loop stops
  // there.
  for (int i = 0; i < loads; ++i) {
    // The first batch of slot 1 records its ticket; the finished load prints it and the next
    // one moves up.
    if (!timed("B", 2 * i + 1, worst.recorded) || !timed("N", 2 * i + 2, worst.printed)) break;
  }
  fs::remove(log);
  return worst;
}

}  // namespace bench
