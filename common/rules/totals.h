// The day's figures: what the schedule holds and what each plant shipped.
#pragma once

#include <vector>

#include "platform/store/row.h"
#include "platform/text/decimal.h"

namespace common {

struct ScheduleTotals {
  text::Decimal scheduled;  ///< Σ YE
  text::Decimal shipped;    ///< Σ CH
  int loads = 0;            ///< Σ NUGE
  text::Decimal remaining() const { return scheduled - shipped; }
  /// Counts one more schedule row in.
  void add(const store::Row& order);
  /// Shipped as a percentage of scheduled, to `decimals` places; 0 when nothing is scheduled.
  text::Decimal ship_rate(int decimals = 2) const;
};

struct PlantTotals {
  text::Decimal shipped[2];  ///< m³ of plant 1 and 2, leaving out deleted and returned loads
  int trips[2] = {0, 0};     ///< tickets of plant 1 and 2, leaving out deleted ones
};

/// Over the schedule rows given (the caller decides whether deleted rows are among them).
ScheduleTotals schedule_totals(const std::vector<store::Row>& schedule);
/// Over every ticket of the day.
PlantTotals plant_totals(const std::vector<store::Row>& tickets);

}  // namespace common
