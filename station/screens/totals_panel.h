// The day's totals: scheduled, shipped, remaining and loads, and what each plant shipped.
#pragma once

#include <QWidget>

#include "common/rules/totals.h"

class QLineEdit;

namespace station {

class TotalsPanel : public QWidget {
 public:
  explicit TotalsPanel(QWidget* parent = nullptr);
  void show_totals(const common::ScheduleTotals& day, const common::PlantTotals& plants);
  /// Text2: m³ shipped today as shown.
  text::Decimal shipped() const { return shipped_; }

 private:
  QLineEdit* box(const char* name, const char* caption, const char* unit, int row, int column);
  QLineEdit *scheduled_, *shipped_box_, *remaining_, *loads_, *plant_m3_[2], *plant_trips_[2];
  text::Decimal shipped_;
};

}  // namespace station
