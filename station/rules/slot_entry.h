// The slot that an entry of the operator's lists names: "1" to "3" plant 1's slots 1 to 3, "4" to
// "6" plant 2's (shown as 4 to 6 in its grid), with two plants only.
#pragma once

#include <optional>

namespace station {

struct SlotRef {
  int plant;
  int slot;
  friend bool operator==(const SlotRef&, const SlotRef&) = default;
};

/// The slot of entry `digit` ("0" to "9"); nothing for an entry that names none.
std::optional<SlotRef> slot_of_entry(int digit, bool two_plants);

}  // namespace station
