/*
 * Adds up the day's figures in one pass over rows the caller supplies, keeping nothing between
 * calls.
 */
#include "common/rules/totals.h"

#include "common/model/chek.h"
#include "common/model/plant.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ticket_counts.h"

namespace common {

text::Decimal ScheduleTotals::ship_rate(int decimals) const {
  // A zero or negative total ends here, so the division below never has a zero divisor.
  if (scheduled <= text::Decimal{}) return text::Decimal{};
  // Multiplying by 100 first lets `decimals` apply to the percentage itself: 45 shipped of 60
  // gives 4500 / 60 = 75.
  return text::Decimal::divide(shipped * text::Decimal(100), scheduled, decimals);
}

void ScheduleTotals::add(const store::Row& order) {
  scheduled += order.get(yejung::YE);
  shipped += order.get(yejung::CH);
  loads += order.get(yejung::NUGE);
}

ScheduleTotals schedule_totals(const std::vector<store::Row>& schedule) {
  ScheduleTotals t;
  for (const auto& r : schedule) t.add(r);
  return t;
}

PlantTotals plant_totals(const std::vector<store::Row>& tickets) {
  PlantTotals t;
  for (const auto& r : tickets) {
    if (r.deleted()) continue;
    int chek = r.get(songjang::CHEK);
    // Plants are numbered from 1 and the arrays from 0, so plant 2 lands in element 1; any other
    // plant number would index outside them.
    int plant = model::plant_of(r.get(songjang::BNO)) - 1;
    // Volume and trips are tested separately, so a ticket may count in one and not in the other.
    if (counts(r)) t.shipped[plant] += r.get(songjang::LUBE);
    if (model::counts_as_trip(chek)) ++t.trips[plant];
  }
  return t;
}

}  // namespace common
