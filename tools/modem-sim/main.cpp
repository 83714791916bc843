// modem-sim: the phone book's modem on a pseudo-terminal. It shows each command it gets and
// answers as a modem would; "--busy" makes every line it dials busy.
#include <poll.h>

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/modem-sim/modem.h"
#include "tools/panel-sim/pty.h"

namespace {

// Runs until a stop signal arrives. Returning, rather than exiting on the spot, lets the Pty
// destructor take the link away.
int run(const std::string& link, bool busy) {
  int signals = panel_sim::stop_signals();
  panel_sim::Pty pty(link);
  modem_sim::Modem modem(busy);
  fmt::print("모뎀 대기 중: {}{}\n", link, busy ? " (통화 중)" : "");
  std::fflush(stdout);
  for (;;) {
    pollfd fds[]{{signals, POLLIN, 0}, {pty.fd(), POLLIN, 0}};
    ::poll(fds, 2, -1);
    if (fds[0].revents) return 0;
    if (!(fds[1].revents & POLLIN)) continue;
    // One read may complete no command, one or several. Remembering the count lets the loop below
    // print just the commands that this read added.
    std::size_t before = modem.commands().size();
    std::string reply = modem.take(pty.read());
    pty.write(reply);
    for (std::size_t i = before; i < modem.commands().size(); ++i) {
      const std::string& c = modem.commands()[i];
      fmt::print("← {}\n", c);
      if (c.starts_with("ATD"))
        fmt::print("   {} 번호로 겁니다: {}\n", modem.dialled(), busy ? "BUSY" : "OK");
    }
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string link;
  bool busy = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--busy") {
      busy = true;
    } else if (link.empty() && !a.starts_with("-")) {
      link = a;
    } else {
      // A second path or an unknown option empties the link, so the check after the loop prints
      // the usage. For example, "modem-sim a b" sets the link to "a", then clears it at "b" and
      // ends with 2.
      link.clear();
      break;
    }
  }
  if (link.empty()) {
    fmt::print(stderr, "사용법: modem-sim [--busy] 포트경로\n");
    return 2;
  }
  try {
    return run(link, busy);
  } catch (const std::exception& e) {
    fmt::print(stderr, "modem-sim: {}\n", e.what());
    return 2;
  }
}
