// The frame that tells a batching panel what to batch next: the first three slots of the
// plant's queue as fixed-width ASCII between STX and ETX, 46 bytes for plant 1 and 49 for
// plant 2. A frame always carries the whole picture, so sending it again is the resend.
//
// A slot's volume goes as three digits of hundredths of a m³. A volume the digits cannot carry
// (below 0, or 10 m³ and more) would reach the panel as another volume, or as an empty slot that
// the panel's replies still act on: it is refused where it is typed and at confirmation, and a
// frame that would carry one is not sent at all.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/store/table.h"
#include "platform/text/decimal.h"
#include "station/rules/plant_traits.h"

namespace station {

inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
/// Slots a frame carries.
inline constexpr int frame_slots = 3;
/// Characters of one slot's text.
inline constexpr std::size_t slot_width = 11;

/// What the panel learns of one queue slot.
struct Slot {
  int code = 0;       ///< the order's schedule number; 0 is an empty slot
  std::string bcode;  ///< mix code "1-234", as stored
  text::Decimal lube;
  std::string cno;  ///< truck number, as stored
};

/// The slot as a queue record holds it.
Slot slot_of(const store::Row& queue_row);

/// The first three slots of a queue table.
std::vector<Slot> first_slots(const store::Table& queue);

/// True when the panel can be told `lube` as it is.
bool volume_fits(const text::Decimal& lube);

/// Eleven characters: mix table digit, mix number (3), hundredths of m³ (3), truck (4). An empty
/// slot, or one whose volume does not fit, is eleven "0".
std::string slot_text(const Slot& slot);

struct Frame {
  std::string bytes;
  std::vector<int> unfit;  ///< filled queue slots whose volume does not fit: the frame is not to go
};

/// The frame of a plant from its first three slots (fewer count as empty).
Frame build_frame(const PlantTraits& plant, std::span<const Slot> slots);

/// The message line when a frame was held back: which slots, numbered as the queue grid shows
/// them, hold a volume the panel cannot be told.
std::string unsent_message(const PlantTraits& plant, const Frame& frame);

/// Why confirming a slot of this volume on-line is refused; nothing when it fits.
std::optional<std::string> volume_refusal(const PlantTraits& plant, const text::Decimal& lube);

}  // namespace station
