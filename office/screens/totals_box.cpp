/*
 * Lays out a row of read-only boxes and fills them from the day's totals. Each one is made by
 * box(), which adds to the layout the constructor has already created, so the order of the calls
 * is the order on screen. show_totals() also keeps the shipped amount as a number for shipped().
 */
#include "office/screens/totals_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace office {
namespace {
// Two decimals for the rate as well as the volumes: 12.5 shows as 12.50.
QString m3(const text::Decimal& d) { return QString::fromStdString(d.to_string(2)); }
}  // namespace

TotalsBox::TotalsBox(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(4);
  scheduled_ = box("Text3", "총예정량", 70);
  shipped_box_ = box("Text4", "총출하량", 70);
  remaining_ = box("Text6", "총잔량", 70);
  rate_ = box("Text7", "출하율(%)", 60);
  loads_ = box("Text1", "차대수", 46);
  row->addStretch(1);
  shipper_ = box("Text20", "출하자", 90);
  // box() aligns right for figures; a name reads from the left.
  shipper_->setAlignment(Qt::AlignLeft);
}

QLineEdit* TotalsBox::box(const char* name, const char* caption, int width) {
  auto* row = static_cast<QHBoxLayout*>(layout());
  auto* label = new QLabel(caption, this);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(width);
  row->addWidget(label);
  row->addWidget(edit);
  row->addSpacing(6);
  return edit;
}

void TotalsBox::show_totals(const common::ScheduleTotals& day) {
  shipped_ = day.shipped;
  scheduled_->setText(m3(day.scheduled));
  shipped_box_->setText(m3(day.shipped));
  remaining_->setText(m3(day.remaining()));
  rate_->setText(m3(day.ship_rate()));
  loads_->setText(QString::number(day.loads));
}

void TotalsBox::show_shipper(const QString& name) { shipper_->setText(name); }

}  // namespace office
