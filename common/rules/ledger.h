// An order's books: putting a load on its order, or taking it off. This is the one place where
// an order's shipped m³ (CH), its loads (NUGE), its remaining m³ (JAN) and its last load (F_TIME,
// F_CARNO) change. The office may be editing the same order, so the sums are taken under the
// order's record lock from the record as it is on disk.
#pragma once

#include <optional>
#include <string>

#include "platform/store/workspace.h"
#include "platform/text/decimal.h"

namespace common {

struct Booking {
  int loads = 1;                     ///< +1 puts a load on, -1 takes one off
  text::Decimal m3;                  ///< added to CH, or taken from it
  std::optional<std::string> time;   ///< F_TIME of a load put on
  std::optional<std::string> truck;  ///< F_CARNO of a load put on
};

struct Booked {
  store::Row order;            ///< the order as written
  std::string previous_truck;  ///< F_CARNO before the booking: the truck of the order's load before
};

/// Books `b` on record `order`: NUGE + loads, CH + m3, JAN = YE − CH (below 0 when shipped beyond
/// the schedule), and the time and truck when given.
Booked book(store::Table& schedule, store::RecNo order, const Booking& b);

inline Booked put_on(store::Table& schedule, store::RecNo order, const text::Decimal& m3, std::string time,
                     std::string truck) {
  return book(schedule, order, {.loads = 1, .m3 = m3, .time = std::move(time), .truck = std::move(truck)});
}
inline Booked take_off(store::Table& schedule, store::RecNo order, const text::Decimal& m3) {
  return book(schedule, order, {.loads = -1, .m3 = -m3});
}

/// The order numbered `code`: the first row the schedule shows, in its present order.
std::optional<store::RecNo> find_order(const store::Cursor& schedule, int code);

}  // namespace common
