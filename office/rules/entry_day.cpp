#include "office/rules/entry_day.h"

#include "common/model/day_files.h"
#include "common/rules/day_tables.h"

namespace office {

std::string EntryDay::label() const { return today ? "금일 예정작업중" : day.text() + " 예정작업중"; }

store::RecNo open_entry_day(common::Session& s, const EntryDay& d) {
  if (d.today) {
    model::open_day(s.station, d.day, model::Role::office);
  } else {
    model::prepare_other_day(s.station, d.day);
  }
  common::open_schedule(s, d.day);
  return common::open_tickets(s, d.day);
}

}  // namespace office
