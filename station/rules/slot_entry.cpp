/*
 * Splits an entry's digit into plant and slot by threes: 5 gives plant 2, slot 2.
 */
#include "station/rules/slot_entry.h"

namespace station {

std::optional<SlotRef> slot_of_entry(int digit, bool two_plants) {
  if (digit < 1 || digit > (two_plants ? 6 : 3)) return std::nullopt;
  return SlotRef{(digit - 1) / 3 + 1, (digit - 1) % 3 + 1};
}

}  // namespace station
