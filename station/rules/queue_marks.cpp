/*
 * Finds a load by scanning slots 1 to 6; identity 0 is refused because empty slots carry it.
 */
#include "station/rules/queue_marks.h"

namespace station {

std::optional<int> QueueMarks::slot_of(LoadId load) const {
  if (load == 0) return std::nullopt;
  for (int s = 1; s <= queue_slots; ++s)
    if (at(s).load == load) return s;
  return std::nullopt;
}

}  // namespace station
