#include "station/rules/booking_note.h"

#include <fmt/format.h>

#include <sstream>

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
  if (!d || d->empty()) return std::nullopt;
  note.day = *d;
  note.m3 = text::Decimal::from_text(m3);
  return note;
}

bool settle_interrupted_booking(const fs::path& file, text::Date day, store::Table& schedule,
                                const store::Table& tickets) {
  auto note = read_booking_note(file);
  if (!note) return clear_booking_note(file), false;
  bool undo = note->day == day && note->order >= 1 && note->order <= schedule.count();
  if (undo)
    for (const auto& t : tickets.rows())
      if (t.get(songjang::CONO) == note->ticket) undo = false;  // the ticket was appended: booked whole
  if (undo) undo = schedule.read(note->order).get(yejung::NUGE) == note->loads_before + 1;
  if (undo) common::take_off(schedule, note->order, note->m3);
  clear_booking_note(file);
  return undo;
}

}  // namespace station
