// The day whose orders the office shows and enters: today's, which the station works on at the
// same time, or another day's, which the station opens when that day comes.
#pragma once

#include <string>

#include "common/rules/session.h"
#include "platform/text/date.h"

namespace office {

struct EntryDay {
  text::Date day;
  bool today = true;

  /// "금일 예정작업중", or the date and " 예정작업중".
  std::string label() const;
  /// The arrows step from the day shown, today's as well.
  EntryDay step(int days) const { return {day.plus_days(days), false}; }
};

/// Opens the schedule and tickets of `d` in their areas, creating them when missing: today's as
/// at the start of the day (one blank order numbered 1), another day's from the templates. The
/// tickets' last record number is returned.
store::RecNo open_entry_day(common::Session& s, const EntryDay& d);

}  // namespace office
