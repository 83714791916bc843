/*
 * Stores the issued loads of one plant as text, one line a load, and reads them back. Writer and
 * reader share the field order slot, day, ticket, companion, order, truck, so a change to one
 * needs the same change in the other.
 */
#include "station/rules/issued_note.h"

#include <fmt/format.h>

#include <sstream>

#include "platform/host/read_whole.h"
#include "platform/store/save.h"

namespace station {
namespace fs = std::filesystem;

fs::path issued_note_path(const fs::path& work, int plant) {
  return work / fmt::format("ISSUED{}.$$$", plant);
}

void write_issued_note(const fs::path& file, const std::vector<IssuedLoad>& loads) {
  // No loads means no file, which the reader turns back into an empty list.
  if (loads.empty()) {
    std::error_code ignored;
    fs::remove(file, ignored);
    return;
  }
  // One line a load; the truck last, since it may be blank.
  std::string text;
  for (const auto& l : loads)
    text += fmt::format("{} {} {} {} {} {}\n", l.slot, l.day.text(), l.ticket.value_or(0),
                        l.companion ? 1 : 0, l.order, l.truck);
  store::replace_file(file, text, false);  // as the booking note: a stopped process loses nothing
}

std::vector<IssuedLoad> read_issued_note(const fs::path& file) {
  std::vector<IssuedLoad> loads;
  auto bytes = host::read_whole(file);
  if (!bytes) return loads;
  std::istringstream lines(*bytes);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    IssuedLoad l;
    std::string day;
    int ticket = 0, companion = 0;
    if (!(in >> l.slot >> day >> ticket >> companion >> l.order)) continue;
    // Takes the rest of the line, so a truck with blanks inside stays whole; with nothing left it
    // stays empty.
    std::getline(in >> std::ws, l.truck);
    auto d = text::Date::from_text(day);
    if (!d || d->empty()) continue;
    l.day = *d;
    // The writer puts 0 for a load without a ticket, so 0 comes back as no number.
    if (ticket > 0) l.ticket = ticket;
    l.companion = companion == 1;
    loads.push_back(l);
  }
  return loads;
}

}  // namespace station
