/*
 * Gathers what the pseudo-terminal delivers in one buffer shared by frame and quiet, so frames
 * split or joined by reads come out one at a time; after hang_up there is no terminal left to call
 * these on.
 */
#include "tests/journeys/panel_line.h"

#include <poll.h>

#include <chrono>

namespace journey {

PanelLine::PanelLine(const std::filesystem::path& link) : pty_(std::make_unique<panel_sim::Pty>(link)) {}

std::string PanelLine::frame(double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (true) {
    auto stx = pending_.find('\x02');
    // Searching from the STX passes over a stray ETX before it.
    auto etx = stx == std::string::npos ? stx : pending_.find('\x03', stx);
    if (etx != std::string::npos) {
      std::string whole = pending_.substr(stx, etx - stx + 1);
      // Noise ahead of the STX goes too; bytes after the ETX stay for the next call.
      pending_.erase(0, etx + 1);
      return whole;
    }
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd p{.fd = pty_->fd(), .events = POLLIN, .revents = 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) > 0 && (p.revents & POLLIN)) pending_ += pty_->read();
  }
}

bool PanelLine::quiet(double seconds) {
  pollfd p{.fd = pty_->fd(), .events = POLLIN, .revents = 0};
  // Bytes left from an earlier read also break the quiet.
  if (::poll(&p, 1, static_cast<int>(seconds * 1000)) <= 0) return pending_.empty();
  pending_ += pty_->read();
  return false;
}

void PanelLine::say(std::string_view bytes) { pty_->write(bytes); }

std::string frame_of(int plant, std::string_view slot1, std::string_view slot2, std::string_view slot3) {
  auto slot = [](std::string_view s) { return s.empty() ? std::string(11, '0') : std::string(s); };
  std::string f = "\x02";
  if (plant == 2) f += "80\x14";
  // Four 11-character fields, the second always zeros: 1 + 44 + 1 = 46 bytes, 49 with plant 2's
  // prefix, provided each slot text given is 11 long.
  f += slot(slot1) + std::string(11, '0') + slot(slot2) + slot(slot3);
  return f + "\x03";
}

}  // namespace journey
