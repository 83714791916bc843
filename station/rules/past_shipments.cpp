/*
 * Builds the viewer's lists in memory from day files gathered by the common rules. Single-day
 * ticket lists share one filter helper, so the whole day, an order and a truck differ only by
 * their predicate. The month list is put together separately, tickets first and water trips after,
 * and its water rows are later recognised by their blank order fields and kept out of the plant
 * totals.
 */
#include "station/rules/past_shipments.h"

#include "common/model/chek.h"
#include "common/model/field_specs.h"
#include "common/model/songjang.h"
#include "common/model/wator.h"
#include "common/model/yejung.h"

namespace station {
using common::DayFileAt;
using model::DayFile;
using text::Date;

namespace {

/// The rows of one day's file of `kind`; none when the day has no file.
std::vector<store::Row> day_rows(DayFile kind, Date day, const DayFileAt& at) {
  // A period that starts and ends on the same day yields at most one entry, so the front one is
  // the whole answer.
  common::GatheredDays one = common::gather_days(kind, {day, day}, at);
  return one.days.empty() ? std::vector<store::Row>{} : std::move(one.days.front().rows);
}

template <class Keep>
store::Result ticket_list(Date day, const DayFileAt& at, Keep keep) {
  store::Result list(viewer_ticket_fields(), "IM_SONG1");
  for (const auto& t : day_rows(DayFile::tickets, day, at))
    if (keep(t)) {
      store::Row& r = list.add(t);
      // The wording is worked out from CHEK and the stored text, and replaces the text in the
      // list's row only.
      r[songjang::CHEK_CONT] = model::shown_word(r.get(songjang::CHEK), r.get(songjang::CHEK_CONT));
    }
  return list;
}

}  // namespace

std::vector<store::FieldSpec> viewer_ticket_fields() {
  auto fields = songjang::fields();
  fields.push_back(model::number_field(std::string(WA_NUGE1.name), 4));
  return fields;
}

store::Result schedule_copy(Date day, const DayFileAt& at) {
  store::Result copy(yejung::fields(), "O_YEJUNG");
  for (const auto& r : day_rows(DayFile::schedule, day, at)) copy.add(r);
  return copy.rows().empty() ? blank_schedule() : copy;
}

store::Result blank_schedule() {
  store::Result copy(yejung::fields(), "O_YEJUNG");
  copy.add()[yejung::CODE] = 1;
  return copy;
}

store::Result tickets_for(Date day, const DayFileAt& at, int mode, int code) {
  // The number comes from a row and may be none of the named modes; 7, for instance, matches no
  // case and drops to the empty list below.
  switch (static_cast<ViewMode>(mode)) {
    case ViewMode::none:
    case ViewMode::whole_day:
      return ticket_list(day, at, [](const store::Row&) { return true; });
    case ViewMode::order:
    case ViewMode::order_trucks:
      return order_tickets(day, at, code);
  }
  return store::Result(viewer_ticket_fields(), "IM_SONG1");
}

store::Result order_tickets(Date day, const DayFileAt& at, int code) {
  return ticket_list(day, at, [code](const store::Row& t) { return t.get(songjang::CODE) == code; });
}

store::Result truck_tickets(Date day, const DayFileAt& at, const std::string& cno) {
  return ticket_list(day, at, [&cno](const store::Row& t) { return t.get(songjang::CNO) == cno; });
}

store::Result month_rows(Date day, const DayFileAt& at) {
  // For the 17th this spans the 1st to the 17th; later days of the month stay out.
  common::Period month{Date(day.year(), day.month(), 1), day};
  store::Result list(viewer_ticket_fields(), "IM_SONG1");
  for (const auto& d : common::gather_days(DayFile::tickets, month, at).days)
    for (const auto& t : d.rows) list.add(t);
  for (const auto& d : common::gather_days(DayFile::water_trips, month, at).days)
    for (const auto& w : d.rows) {
      // CODE, SCODE, SAHO, HCODE and HYUN must stay unset here, since is_water_row knows the row
      // by their being blank.
      store::Row& row = list.add();
      row[songjang::CNO] = w.get(wator::CNO);
      row[songjang::NAME] = w.get(wator::NAME);
      row[WA_NUGE1] = w.get(wator::WA_NUGE1);
      row[songjang::DATE] = wator::date_of(w, d.day);
    }
  return list;
}

bool is_water_row(const store::Row& r) {
  using namespace songjang;
  // All five must be blank: a ticket with order number 0 that still names a customer or site
  // remains a ticket and is counted.
  return r.get(CODE) == 0 && r.get(SCODE).empty() && r.get(SAHO).empty() && r.get(HCODE).empty() &&
         r.get(HYUN).empty();
}

common::PlantTotals plant_totals(const std::vector<store::Row>& rows) {
  return common::plant_totals(store::where(rows, [](const store::Row& r) { return !is_water_row(r); }));
}

}  // namespace station
