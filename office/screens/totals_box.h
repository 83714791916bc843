// The office's day totals: scheduled, shipped, remaining, the ship rate and the loads, and the
// shipper of the day.
#pragma once

#include <QWidget>

#include "common/rules/totals.h"

class QLineEdit;

namespace office {

class TotalsBox : public QWidget {
 public:
  explicit TotalsBox(QWidget* parent = nullptr);
  void show_totals(const common::ScheduleTotals& day);
  void show_shipper(const QString& name);
  /// Text2: m³ shipped today as shown, the text ticket's day total.
  text::Decimal shipped() const { return shipped_; }

 private:
  QLineEdit* box(const char* name, const char* caption, int width);
  QLineEdit *scheduled_, *shipped_box_, *remaining_, *rate_, *loads_, *shipper_;
  text::Decimal shipped_;
};

}  // namespace office
