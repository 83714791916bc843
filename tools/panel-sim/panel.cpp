/*
 * Plays the panel's side of the line. FrameReader cuts the incoming bytes into pieces, decode
 * turns a piece into slots, and Panel::take lays out all replies for slot 1 in advance with their
 * times. Panel::due then hands them out as the caller's clock passes them, so nothing here waits
 * or reads the time.
 */
#include "tools/panel-sim/panel.h"

#include <fmt/format.h>

#include <algorithm>

namespace panel_sim {

namespace {

constexpr char STX = 0x02, ETX = 0x03;
constexpr std::size_t slot_width = 11;

bool digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Needs eleven digits, which decode has checked, so stoi cannot fail. "10016001234" gives table 1,
// mix 001, 600 hundredths (6.00 m³) and truck 1234.
SlotView slot_view(std::string_view t) {
  return {.table = t[0],
          .mix = std::string(t.substr(1, 3)),
          .hundredths = std::stoi(std::string(t.substr(4, 3))),
          .truck = std::string(t.substr(7, 4))};
}

}  // namespace

std::optional<FrameView> decode(std::string_view f) {
  if (f.size() < 2 || f.front() != STX || f.back() != ETX) return std::nullopt;
  std::string_view body = f.substr(1, f.size() - 2);
  FrameView view;
  // Four slots of 11 make 44 bytes; with STX and ETX that is the 46 of plant 1. Three more in
  // front make the 49 of plant 2.
  if (body.size() == 4 * slot_width) {
    view.plant = 1;
  } else if (body.size() == 3 + 4 * slot_width && body.starts_with("80\x14")) {
    view.plant = 2;
    body.remove_prefix(3);
  } else {
    return std::nullopt;
  }
  if (!digits(body)) return std::nullopt;
  // The second place is kept by the panel and always zero; slots 2 and 3 follow it.
  view.slots = {slot_view(body.substr(0, slot_width)), slot_view(body.substr(2 * slot_width, slot_width)),
                slot_view(body.substr(3 * slot_width, slot_width))};
  return view;
}

std::vector<std::string> describe(const FrameView& frame) {
  std::vector<std::string> lines{
      fmt::format("{}호기 프레임 ({}바이트)", frame.plant, frame.plant == 1 ? 46 : 49)};
  for (int k = 0; k < 3; ++k) {
    const SlotView& s = frame.slots[k];
    if (s.hundredths == 0 && s.truck == "0000" && s.mix == "000")
      lines.push_back(fmt::format("  {}번: 비어 있음", k + 1));
    else
      lines.push_back(fmt::format("  {}번: 배합 {}-{}  {}.{:02} m3  차량 {}", k + 1, s.table, s.mix,
                                  s.hundredths / 100, s.hundredths % 100, s.truck));
  }
  return lines;
}

int batches(int hundredths, int per_batch) {
  if (hundredths <= 0) return 0;
  if (per_batch <= 0) return 1;
  // Rounds up in whole numbers: 500 at 200 a batch is 699 / 200 = 3, and 400 is 599 / 200 = 2.
  return (hundredths + per_batch - 1) / per_batch;
}

std::vector<FrameReader::Piece> FrameReader::feed(std::string_view bytes) {
  pending_ += bytes;
  std::vector<Piece> out;
  for (;;) {
    std::size_t stx = pending_.find(STX);
    // Whatever stands before the first STX goes out as a non-frame piece, or the whole buffer if
    // there is no STX. After this step the buffer is empty or starts with STX.
    if (stx != 0 && !pending_.empty()) {
      std::size_t cut = stx == std::string::npos ? pending_.size() : stx;
      out.push_back({false, pending_.substr(0, cut)});
      pending_.erase(0, cut);
      continue;
    }
    std::size_t etx = pending_.find(ETX);
    if (stx != 0 || etx == std::string::npos) return out;  // nothing, or a frame still coming
    out.push_back({true, pending_.substr(0, etx + 1)});
    pending_.erase(0, etx + 1);
  }
}

std::string Panel::take(const FrameView& frame, Clock::time_point now) {
  // A plan with entries left means a load is in progress. The new frame is then dropped, not
  // queued.
  if (!plan_.empty()) return "생산 중: 다음 차는 지금 차가 끝난 뒤";
  const SlotView& load = frame.slots[0];
  int n = batches(load.hundredths, timing_.per_batch_hundredths);
  if (n == 0) return "1번 비어 있음: 대기";
  Clock::time_point at = now + timing_.start;
  for (int b = 1; b <= n; ++b, at += timing_.every)
    plan_.push_back({at, 'B', fmt::format("{}/{}배치 계량중", b, n)});
  // The loop leaves the time one step past the last batch. With the default times, three batches
  // fall at 1500, 5500 and 9500 ms; this goes back from 13500 to 9500, so "N" comes at 12500.
  at -= timing_.every;
  if (timing_.end_letter) plan_.push_back({at + timing_.finish / 2, 'E', "배치 끝"});
  plan_.push_back({at + timing_.finish, 'N', "생산 완료"});
  return fmt::format("차량 {} 생산 시작: {}배치", load.truck, n);
}

std::vector<std::pair<std::string, std::string>> Panel::due(Clock::time_point now) {
  std::vector<std::pair<std::string, std::string>> out;
  // Looks only at the front, which works because take adds the replies in order of time.
  while (!plan_.empty() && plan_.front().at <= now) {
    Planned p = plan_.front();
    plan_.erase(plan_.begin());
    std::string letter(1, p.letter);
    out.emplace_back(timing_.noise ? line_noise() + letter + line_noise() : letter, p.note);
    if (p.letter == 'N') ++finished_;
  }
  return out;
}

std::optional<Clock::time_point> Panel::next() const {
  if (plan_.empty()) return std::nullopt;
  return plan_.front().at;
}

std::string line_noise() {
  // The literal is split because a hex escape takes in every hex digit after it: "\x02A" would be
  // read as one escape.
  return "\x02"
         "A~\x7f"
         "C\x03";
}

}  // namespace panel_sim
