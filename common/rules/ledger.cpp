/*
 * Changes an order's sums inside a single record update, and finds an order by scanning the
 * schedule for its number.
 */
#include "common/rules/ledger.h"

#include "common/model/yejung.h"

namespace common {
using namespace yejung;

Booked book(store::Table& schedule, store::RecNo order, const Booking& b) {
  Booked out;
  schedule.update(order, [&](store::Row& r) {
    out.previous_truck = r.get(F_CARNO);
    r[NUGE] = r.get(NUGE) + b.loads;
    r[CH] += b.m3;
    // Must follow the change to CH: YE 30 and CH 24 with a load of 6 leave JAN at 0.
    r[JAN] = r.get(YE) - r.get(CH);
    if (b.time) r[F_TIME] = *b.time;
    if (b.truck) r[F_CARNO] = *b.truck;
    out.order = r;
  });
  return out;
}

std::optional<store::RecNo> find_order(const store::Cursor& schedule, int code) {
  for (const auto& r : schedule.rows())
    if (r.get(CODE) == code) return r.recno();
  return std::nullopt;
}

}  // namespace common
