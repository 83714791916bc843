/*
 * Turns the head of a plant's queue into the bytes for its panel. Records become Slots, slot_text
 * gives each its eleven characters, and build_frame sets them between STX and ETX while listing
 * the slots whose volume does not fit. The caller has to look at that list before sending, because
 * such a slot goes into the bytes as zeros, just like an empty one.
 */
#include "station/rules/panel_frame.h"

#include "common/model/ch_ip.h"
#include "platform/text/cp949.h"

namespace station {

namespace {

/// The rightmost `width` characters of `s`, padded on the left with "0".
std::string zero_padded(std::string_view s, std::size_t width) {
  // Longer text loses its left end: "12345" at width 4 gives "2345".
  if (s.size() >= width) return std::string(s.substr(s.size() - width));
  return std::string(width - s.size(), '0') + std::string(s);
}

std::int64_t hundredths(const text::Decimal& lube) { return lube.rounded(2).units_at(2); }

}  // namespace

Slot slot_of(const store::Row& row) {
  // Converted to CP949 here, so the widths further on count bytes.
  return {.code = row[ch_ip::CODE],
          .bcode = text::to_cp949(row[ch_ip::BCODE]),
          .lube = row[ch_ip::LUBE],
          .cno = text::to_cp949(row[ch_ip::CNO])};
}

// The sign is tested before rounding, so -0.001 is refused although it would round to 0. At the
// top 9.994 rounds to 999 and fits, while 9.995 gives 1000 and does not.
bool volume_fits(const text::Decimal& lube) { return !lube.negative() && hundredths(lube) <= 999; }

std::string slot_text(const Slot& slot) {
  if (slot.code == 0 || !volume_fits(slot.lube)) return std::string(slot_width, '0');
  std::string_view bcode = slot.bcode;
  // Mix "1-234", 6.5 m³ and truck "12" give "1", "234", "650" and "0012", together "12346500012".
  std::string out(1, bcode.empty() || bcode[0] == ' ' ? '0' : bcode[0]);
  out += zero_padded(text::trim(bcode.size() > 2 ? bcode.substr(2, 3) : std::string_view()), 3);
  out += zero_padded(std::to_string(hundredths(slot.lube)), 3);
  out += zero_padded(text::trim(slot.cno), 4);
  return out;
}

Frame build_frame(const PlantTraits& plant, std::span<const Slot> slots) {
  Frame frame;
  frame.bytes = STX;
  frame.bytes += plant.frame_head;
  for (int k = 0; k < frame_slots; ++k) {
    const Slot* slot = k < static_cast<int>(slots.size()) ? &slots[k] : nullptr;
    // Numbered from 1; unsent_message adds the plant's screen_offset to get the number the grid
    // shows.
    if (slot && slot->code != 0 && !volume_fits(slot->lube)) frame.unfit.push_back(k + 1);
    frame.bytes += slot ? slot_text(*slot) : std::string(slot_width, '0');
    // The panels keep a place after slot 1 that the station never fills.
    if (k == 0) frame.bytes += std::string(slot_width, '0');
  }
  frame.bytes += ETX;
  return frame;
}

std::string unsent_message(const PlantTraits& plant, const Frame& frame) {
  std::string text = std::string(plant.volume_name) + " 판넬에 보내지 않았습니다:";
  for (int slot : frame.unfit) text += " " + std::to_string(slot + plant.screen_offset) + "번";
  return text + " 칸의 m3가 0.00 에서 9.99 밖입니다. 고친 뒤 다시 보내세요.";
}

std::optional<std::string> volume_refusal(const PlantTraits& plant, const text::Decimal& lube) {
  if (volume_fits(lube)) return std::nullopt;
  return std::string(plant.volume_name) + " 판넬에는 m3 0.00 에서 9.99 까지만 보낼 수 있습니다.";
}

std::vector<Slot> first_slots(const store::Table& queue) {
  std::vector<Slot> slots;
  for (store::RecNo n = 1; n <= static_cast<store::RecNo>(frame_slots) && n <= queue.count(); ++n)
    slots.push_back(slot_of(queue.read(n)));
  return slots;
}

}  // namespace station
