#include "office/screens/entry_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace office {

EntryBar::EntryBar(bool allowed, QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  auto* heading = new QLabel("레미콘 예정현황 ", this);
  heading->setObjectName("Label2");
  heading->setStyleSheet("font-weight: bold;");
  row->addWidget(heading);
  previous_ = button("Command8", {});
  previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  day_ = new QLabel(this);
  day_->setObjectName("Label11");
  day_->setStyleSheet("color: #b00000; font-weight: bold;");
  row->addWidget(day_);
  next_ = button("Command7", {});
  next_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  row->addStretch(1);
  auto* tomorrow = button("Command4", "익일예정");
  auto* today = button("Command5", "금일예정");
  auto* end = button("Command6", "예정입력끝");
  delete_ = new QCheckBox("예정삭제", this);
  delete_->setObjectName("Check4");
  restore_ = new QCheckBox("예정복구", this);
  restore_->setObjectName("Check1");
  row->addWidget(delete_);
  row->addWidget(restore_);
  for (QWidget* w : std::initializer_list<QWidget*>{tomorrow, today, end, delete_, restore_}) {
    w->setVisible(allowed);
    w->setFocusPolicy(Qt::TabFocus);
  }
  connect(tomorrow, &QPushButton::clicked, this, [this] { on_tomorrow(); });
  connect(today, &QPushButton::clicked, this, [this] { on_today(); });
  connect(end, &QPushButton::clicked, this, [this] { on_end(); });
  connect(next_, &QPushButton::clicked, this, [this] { on_step(1); });
  connect(previous_, &QPushButton::clicked, this, [this] { on_step(-1); });
  connect(delete_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) on_delete();
  });
  connect(restore_, &QCheckBox::clicked, this, [this](bool on) { on_restore(on); });
  end_entry();
}

QPushButton* EntryBar::button(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(name);
  static_cast<QHBoxLayout*>(layout())->addWidget(b);
  return b;
}

void EntryBar::show_day(const QString& label, bool other_day) {
  day_->setText(label);
  day_->show();
  if (other_day) {
    next_->show();
    previous_->show();
  }
}

void EntryBar::end_entry() {
  day_->hide();
  next_->hide();
  previous_->hide();
}

void EntryBar::untick_delete() { delete_->setChecked(false); }

}  // namespace office
