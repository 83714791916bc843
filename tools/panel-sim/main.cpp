// panel-sim: batching panels on pseudo-terminals, for the station to talk to.
#include <poll.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/panel-sim/options.h"
#include "tools/panel-sim/pty.h"

namespace {

using namespace panel_sim;

// One panel with its line. The Pty cannot be copied or moved, so it is held by pointer, which lets
// a Link move when the vector grows. The reader belongs to the link because a frame may arrive in
// several reads, and the halves of two lines must not mix.
struct Link {
  std::unique_ptr<Pty> pty;
  Panel panel;
  FrameReader reader;
  std::string name;
};

void say(const Link& link, const std::string& text) {
  fmt::print("[{}] {}\n", link.name, text);
  std::fflush(stdout);
}

/// Printable bytes as they are, the others as <02>.
std::string readable(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes)
    out += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : fmt::format("<{:02X}>", c);
  return out;
}

// Cuts the bytes into pieces and handles them in order. A piece that is noise, or a frame that
// decode refuses, is only printed; the panel sees decoded frames alone.
void arrived(Link& link, std::string_view bytes) {
  for (const auto& piece : link.reader.feed(bytes)) {
    std::optional<FrameView> frame = piece.frame ? decode(piece.bytes) : std::nullopt;
    if (!frame) {
      say(link, fmt::format("← {} {}바이트: {}", piece.frame ? "알 수 없는 프레임" : "잡음",
                            piece.bytes.size(), readable(piece.bytes)));
      continue;
    }
    std::vector<std::string> lines = describe(*frame);
    say(link, "← " + lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) say(link, lines[i]);
    say(link, "   " + link.panel.take(*frame, Clock::now()));
  }
}

void send(Link& link, const std::string& bytes, const std::string& note) {
  link.pty->write(bytes);
  say(link, fmt::format("→ {}  {}", readable(bytes), note));
}

/// A typed line: letters for the first panel in small, for the second in capitals.
bool typed(std::vector<Link>& links, const std::string& line) {
  for (char c : line) {
    // Tested before the letter is made small, so "q" quits but "Q" does not.
    if (c == 'q') return false;
    bool second = c >= 'A' && c <= 'Z';
    char lower = static_cast<char>(second ? c - 'A' + 'a' : c);
    // With one panel, capitals are skipped rather than sent to the first.
    if (second && links.size() < 2) continue;
    Link& link = links[second ? 1 : 0];
    if (lower == 'x') send(link, line_noise(), "잡음");
    if (lower == 'b' || lower == 'n' || lower == 'e')
      send(link, std::string(1, static_cast<char>(lower - 'a' + 'A')), "손으로");
  }
  return true;
}

// The timeout for poll: the time to the earliest planned reply of the panels, or -1 to wait
// without limit when all are idle.
int wait_ms(const std::vector<Link>& links) {
  std::optional<Clock::time_point> next;
  for (const Link& l : links)
    if (auto n = l.panel.next(); n && (!next || *n < *next)) next = n;
  if (!next) return -1;
  auto left = std::chrono::duration_cast<milliseconds>(*next - Clock::now()).count();
  // The cast drops the fraction, so 2.7 ms left would become 2 and poll could wake before the
  // reply is due. Adding one gives 3. A reply already overdue must not give a negative number,
  // which poll takes as no limit.
  return static_cast<int>(std::max<long>(0, left + 1));
}

int run(const Options& options) {
  // Comes before the first Pty, so that a Ctrl+C during setup cannot end the process and leave
  // links behind.
  int signals = stop_signals();

  std::vector<Link> links;
  for (const std::string& path : options.links) {
    links.push_back(
        {std::make_unique<Pty>(path), Panel(options.timing), {}, std::filesystem::path(path).filename()});
    say(links.back(), "판넬 대기 중: " + path);
  }
  std::string input;
  int keyboard = STDIN_FILENO;
  for (;;) {
    std::vector<pollfd> fds{{signals, POLLIN, 0}, {keyboard, POLLIN, 0}};
    for (const Link& l : links) fds.push_back({l.pty->fd(), POLLIN, 0});
    ::poll(fds.data(), fds.size(), wait_ms(links));
    if (fds[0].revents) return 0;
    if (fds[1].revents) {
      char buffer[256];
      ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
      // poll passes over a negative descriptor and reports nothing for it. Without this, an input
      // at its end would wake the loop again and again.
      if (n <= 0) keyboard = -1;  // no keyboard: run on the options alone
      input.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
      // Text after the last newline stays in the buffer until the rest of its line is read.
      for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
        if (!typed(links, input.substr(0, end))) return 0;
    }
    int finished = 0;
    for (std::size_t i = 0; i < links.size(); ++i) {
      Link& link = links[i];
      // The first two entries are the signals and the keyboard, so link i is at i + 2.
      if (fds[i + 2].revents & POLLIN) arrived(link, link.pty->read());
      // Asked on every pass, since poll also returns on its timeout with no bytes waiting.
      for (const auto& [bytes, note] : link.panel.due(Clock::now())) send(link, bytes, note);
      finished += link.panel.finished_loads();
    }
    if (options.loads > 0 && finished >= options.loads) {
      ::poll(nullptr, 0, 500);  // the station reads the last reply before the line goes down
      return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      fmt::print("{}", usage());
      return 0;
    }
    return run(options);
  } catch (const std::exception& e) {
    fmt::print(stderr, "panel-sim: {}\n{}", e.what(), usage());
    return 2;
  }
}
