// Which loads of a plant's queue have their ticket, kept in a note of the station's own beside its
// booking note, so that a station restarted in the middle of a load does not issue that load a
// second ticket at the panel's next batch reply. The queue table keeps its layout: the note names
// each load by its slot, order and truck, and a load found elsewhere in the queue (moved up before
// the note followed) is found again there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/date.h"

namespace station {

struct IssuedLoad {
  int slot = 0;
  int order = 0;              ///< the slot's CODE
  std::string truck;          ///< the slot's CNO, without blanks at its ends
  std::optional<int> ticket;  ///< its ticket's number (CONO)
  bool companion = false;     ///< a mortar batch, which has no ticket of its own
  text::Date day;             ///< the day of the ticket file that holds the ticket
};

/// The note of plant 1 or 2, beside the booking note.
std::filesystem::path issued_note_path(const std::filesystem::path& work, int plant);

/// Replaces the note whole; with no loads the note goes.
void write_issued_note(const std::filesystem::path& file, const std::vector<IssuedLoad>& loads);
/// What the note holds; nothing when it is missing. A line that cannot be read is left out.
std::vector<IssuedLoad> read_issued_note(const std::filesystem::path& file);

}  // namespace station
