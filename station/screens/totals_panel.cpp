/*
 * Shows the day's totals and each plant's share in read-only boxes that never take the keyboard.
 * The constructor lays out two rows through one helper, and show_totals fills every box in one
 * call. The shipped volume is also kept as a decimal, so callers get the number itself and not the
 * text rounded for display.
 */
#include "station/screens/totals_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace station {
namespace {
QString m3(const text::Decimal& d) { return QString::fromStdString(d.to_string(2)); }
}  // namespace

TotalsPanel::TotalsPanel(QWidget* parent) : QWidget(parent) {
  // The layout must be installed before the first call of box(), which fetches it back through
  // layout().
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  // A box with a unit takes three columns, caption, field and unit, so the next one starts at 3,
  // then 6. Row 1 starts at 1 because its heading fills column 0.
  scheduled_ = box("Text1", "예정", "m3", 0, 0);
  shipped_box_ = box("Text2", "출하", "m3", 0, 3);
  remaining_ = box("Text3", "잔량", "m3", 0, 6);
  loads_ = box("Text4", "차", nullptr, 0, 9);
  auto* made = new QLabel("생산", this);
  made->setStyleSheet("font-weight: bold;");
  grid->addWidget(made, 1, 0);
  plant_m3_[0] = box("Text5", "출하1", "m3", 1, 1);
  plant_trips_[0] = box("Text16", "차1", nullptr, 1, 4);
  plant_m3_[1] = box("Text30", "출하2", "m3", 1, 6);
  plant_trips_[1] = box("Text31", "차2", nullptr, 1, 9);
}

QLineEdit* TotalsPanel::box(const char* name, const char* caption, const char* unit, int row, int column) {
  auto* grid = static_cast<QGridLayout*>(layout());
  auto* label = new QLabel(caption, this);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setAlignment(Qt::AlignRight);
  // Volumes carry a unit and need the wider field; counts have none.
  edit->setFixedWidth(unit ? 64 : 40);
  grid->addWidget(label, row, column);
  grid->addWidget(edit, row, column + 1);
  if (unit) grid->addWidget(new QLabel(unit, this), row, column + 2);
  return edit;
}

void TotalsPanel::show_totals(const common::ScheduleTotals& day, const common::PlantTotals& plants) {
  shipped_ = day.shipped;
  scheduled_->setText(m3(day.scheduled));
  shipped_box_->setText(m3(day.shipped));
  remaining_->setText(m3(day.remaining()));
  loads_->setText(QString::number(day.loads));
  for (int p = 0; p < 2; ++p) {
    plant_m3_[p]->setText(m3(plants.shipped[p]));
    plant_trips_[p]->setText(QString::number(plants.trips[p]));
  }
}

}  // namespace station
