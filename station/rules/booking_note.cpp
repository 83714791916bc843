/*
 * Keeps one line of text about the load being booked and uses it at a start to undo a booking that
 * was cut off. The writer puts five fields parted by blanks, and the reader takes them back in the
 * same order. Settling then compares the note with the schedule and ticket tables, takes the load
 * off only when both show a charge without a ticket, and removes the note last.
 */
#include "station/rules/booking_note.h"

#include <fmt/format.h>

#include <sstream>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ledger.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"

namespace station {
namespace fs = std::filesystem;

fs::path booking_note_path(const fs::path& work) { return work / "BOOKING.$$$"; }

void write_booking_note(const fs::path& file, const BookingNote& note) {
  // Not flushed to the disk: the ticket rows it guards are flushed only after the screen shows
  // them, so a power cut loses both alike; a stopped process loses neither.
  store::replace_file(file,
                      fmt::format("{} {} {} {} {}\n", note.day.text(), note.order, note.ticket,
                                  note.m3.to_string(2), note.loads_before),
                      false);
}

void clear_booking_note(const fs::path& file) {
  // The error code overload keeps remove from throwing, so a note that cannot be removed does not
  // stop the caller.
  std::error_code ignored;
  fs::remove(file, ignored);
}

std::optional<BookingNote> read_booking_note(const fs::path& file) {
  auto bytes = host::read_whole(file);
  if (!bytes) return std::nullopt;
  std::istringstream in(*bytes);
  std::string day, m3;
  BookingNote note;
  if (!(in >> day >> note.order >> note.ticket >> m3 >> note.loads_before)) return std::nullopt;
  auto d = text::Date::from_text(day);
  // An empty day names no day files to settle, so such a note counts as none.
  if (!d || d->empty()) return std::nullopt;
  note.day = *d;
  note.m3 = text::Decimal::from_text(m3);
  return note;
}

namespace {

bool take_off_cut_load(const BookingNote& note, store::Table& schedule, const store::Table& tickets) {
  // Record numbers start at 1; a number outside the schedule must not reach read below.
  if (note.order < 1 || note.order > schedule.count()) return false;
  for (const auto& t : tickets.rows())
    if (t.get(songjang::CONO) == note.ticket) return false;  // the ticket was appended: booked whole
  // The charge shows only as a NUGE one higher than noted. With loads_before 3, a NUGE of 4 is
  // taken off, while 3 means the station stopped before the charge and nothing is owed.
  if (schedule.read(note.order).get(yejung::NUGE) != note.loads_before + 1) return false;
  common::take_off(schedule, note.order, note.m3);
  return true;
}

}  // namespace

bool settle_interrupted_booking(const fs::path& work, text::Date day, store::Table& schedule,
                                const store::Table& tickets) {
  const fs::path file = booking_note_path(work);
  auto note = read_booking_note(file);
  bool undone = false;
  // A note of a later day than `day` matches neither branch and is just removed.
  if (note && note->day == day) {
    undone = take_off_cut_load(*note, schedule, tickets);
  } else if (note && note->day < day) {
    fs::path their_schedule = model::day_file_path(work, model::DayFile::schedule, note->day);
    fs::path their_tickets = model::day_file_path(work, model::DayFile::tickets, note->day);
    // Both files are needed: without the tickets nothing tells whether the load was booked whole.
    if (fs::exists(their_schedule) && fs::exists(their_tickets))
      undone =
          take_off_cut_load(*note, *store::Table::open(their_schedule), *store::Table::open(their_tickets));
  }
  clear_booking_note(file);
  return undone;
}

}  // namespace station
