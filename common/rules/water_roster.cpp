/*
 * Keeps the water-truck roster through a cursor the caller owns: it splits a picked truck into
 * number and driver, appends rows, and finds rows by typed text. The searches change the cursor's
 * order, and the roster stays in that order afterwards.
 */
#include "common/rules/water_roster.h"

#include "common/model/wator.h"
#include "common/rules/lookup.h"

namespace common {

RosterTruck roster_truck(const std::string& picked) {
  // Positions count bytes: "1204 Kim" gives "1204" and "Kim", skipping the blank at position 4. A
  // value of five bytes or fewer has no driver, and the size test keeps substr(5) from throwing on
  // it.
  return {picked.substr(0, 4), picked.size() > 5 ? picked.substr(5) : std::string()};
}

bool register_truck(store::Cursor& roster, const RosterTruck& truck, text::Date day) {
  // Number and name must both match, so the same truck with another driver gets a row of its own.
  // The day is not compared.
  for (const auto& r : roster.rows())
    if (r.get(wator::CNO) == truck.cno && r.get(wator::NAME) == truck.name) return false;
  roster.append([&](store::Row& r) {
    r[wator::CNO] = truck.cno;
    r[wator::NAME] = truck.name;
    r[wator::DATE] = day;
  });
  return true;
}

store::RecNo add_blank(store::Cursor& roster, text::Date day) {
  return roster.append([&](store::Row& r) { r[wator::DATE] = day; });
}

void order_by_truck(store::Cursor& roster) { roster.set_order(store::key::text("CNO")); }
void order_by_driver(store::Cursor& roster) { roster.set_order(store::key::text("NAME")); }

namespace {
std::optional<store::RecNo> recno_of(const std::optional<store::Row>& row) {
  return row ? std::optional(row->recno()) : std::nullopt;
}
}  // namespace

std::optional<store::RecNo> find_truck(store::Cursor& roster, const std::string& digits) {
  // The order is set before the search because it decides which of several matching rows comes
  // first.
  order_by_truck(roster);
  std::string typed = without_blanks(digits);
  // Input of blanks alone is empty by now and counts as no digits; an empty roster then gives no
  // record.
  if (typed.empty()) {
    auto rows = roster.rows();
    return rows.empty() ? std::nullopt : std::optional(rows.front().recno());
  }
  return recno_of(first_ending_with(roster, wator::CNO, typed));
}

std::optional<store::RecNo> find_driver(store::Cursor& roster, const std::string& name) {
  order_by_driver(roster);
  return recno_of(first_beginning_with(roster, wator::NAME, name));
}

}  // namespace common
