// A load being booked. Issuing a ticket charges the load to its order and then appends the
// ticket; a station stopped between the two (the power cut, the process killed) would leave the
// order charged for a ticket that never was. The note, written before the charge and removed once
// the ticket is on file, lets the next start of the same day take that load off the order again.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/store/table.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace station {

struct BookingNote {
  text::Date day;          ///< the day of the schedule and ticket files
  store::RecNo order = 0;  ///< the order's record in the schedule
  int ticket = 0;          ///< the number the ticket is to carry (CONO)
  text::Decimal m3;        ///< what the charge adds to CH
  int loads_before = 0;    ///< the order's NUGE before the charge
};

/// The note's place: beside the station's running marker.
std::filesystem::path booking_note_path(const std::filesystem::path& work);

void write_booking_note(const std::filesystem::path& file, const BookingNote& note);
void clear_booking_note(const std::filesystem::path& file);
std::optional<BookingNote> read_booking_note(const std::filesystem::path& file);

/// At the start of `day`: a note left behind whose ticket is not on file takes its load off the
/// order, when the order still counts it. The note goes either way. True when a load was taken off.
/// `schedule` and `tickets` are the day's; a note of an earlier day (a station started before
/// midnight and stopped after it) is settled in that day's files under `work`, when they are there.
bool settle_interrupted_booking(const std::filesystem::path& work, text::Date day, store::Table& schedule,
                                const store::Table& tickets);

}  // namespace station
