// Today's roster of water trucks: which trucks carried water and how many trips each made. The
// operator keeps it by hand; rows are only ever marked deleted, and each row carries its day.
#pragma once

#include <optional>
#include <string>

#include "platform/store/workspace.h"
#include "platform/text/date.h"

namespace common {

/// The truck picker's value, "1204 김철수": the number in its first four characters, the driver
/// after the blank that follows.
struct RosterTruck {
  std::string cno, name;
};
RosterTruck roster_truck(const std::string& picked);

/// Adds the truck unless a row of the same truck and driver is there; false when it was.
bool register_truck(store::Cursor& roster, const RosterTruck& truck, text::Date day);
/// Adds an empty row of `day` and returns its record.
store::RecNo add_blank(store::Cursor& roster, text::Date day);

/// The roster in truck-number or driver order.
void order_by_truck(store::Cursor& roster);
void order_by_driver(store::Cursor& roster);

/// In truck-number order, the first row whose number ends with `digits`; the first row of all
/// for no digits. In driver order, the first row whose driver begins with `name`.
std::optional<store::RecNo> find_truck(store::Cursor& roster, const std::string& digits);
std::optional<store::RecNo> find_driver(store::Cursor& roster, const std::string& name);

}  // namespace common
