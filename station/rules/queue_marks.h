// What the station knows of the loads in a plant's queue beyond the queue table: which load stands
// in each slot, and which ticket it has. A load keeps its identity while the queue moves up, so a
// screen that is editing a load, or a picker that will fill one, finds it again wherever it went.
// The queue keeps them in a note of the station's own, so that they survive a restart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/text/date.h"

namespace station {

/// A load in a queue, for as long as it stays there; 0 is no load.
using LoadId = std::uint64_t;

/// Slots of a queue: 1 to 5 move up, 6 is the re-route slot.
inline constexpr int queue_slots = 6;
/// The last slot that moves up when a slot above it is removed.
inline constexpr int last_moving_slot = 5;

struct SlotMark {
  LoadId load = 0;
  std::optional<int> ticket;  ///< number (CONO) of the load's ticket
  bool companion = false;     ///< a mortar batch: its truck's ticket is the load's before it
  text::Date issued_on;       ///< the day of the file that holds its ticket

  /// No ticket is to be issued for it (again).
  bool issued() const { return ticket || companion; }
};

class QueueMarks {
 public:
  /// Slot 1 to 6.
  SlotMark& at(int slot) { return slots_.at(static_cast<std::size_t>(slot - 1)); }
  const SlotMark& at(int slot) const { return slots_.at(static_cast<std::size_t>(slot - 1)); }
  /// A fresh identity, never given before in this queue.
  LoadId new_load() { return ++last_; }
  /// The slot where `load` stands now; nothing once it has left the queue.
  std::optional<int> slot_of(LoadId load) const;

 private:
  std::array<SlotMark, queue_slots> slots_{};
  LoadId last_ = 0;
};

}  // namespace station
