#include "phonebook/screens/speed_dial_group.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "phonebook/rules/book.h"
#include "phonebook/rules/contacts.h"
#include "phonebook/rules/dial_strings.h"
#include "phonebook/screens/hub.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/passing_message.h"

namespace phonebook {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

SpeedDialGroup::SpeedDialGroup(Hub& hub, int group, QWidget* parent)
    : QWidget(parent), hub_(hub), group_(group) {
  setObjectName(QString("group%1").arg(group));
  build();
}

void SpeedDialGroup::build() {
  // A group whose table could not be opened shows free buttons; storing in it says why it cannot.
  bool open = hub_.book().is_open(group_area(group_));
  auto caption = [&](int k) {
    if (!open) return QString();
    store::Cursor& record = hub_.book().at(group_area(group_));
    return q(k == 0 ? group_title(record) : button_name(record, k));
  };
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(5);
  title_ = new QLabel(caption(0));
  title_->setObjectName(group_ == 1 ? "grLabel1" : QString("GRLABEL%1").arg(group_));
  title_->setAlignment(Qt::AlignCenter);
  title_->setMinimumHeight(28);
  title_->setStyleSheet(
      "QLabel { background: #34506e; color: white; font-weight: bold; border-radius: 3px; }");
  title_->installEventFilter(this);
  layout->addWidget(title_, 0, 0, 1, 2);
  for (int k = 1; k <= grphone::buttons; ++k) {
    auto* b = new QPushButton(caption(k));
    b->setObjectName(QString("GR%1CMD%2").arg(group_).arg(k));
    b->setMinimumHeight(38);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);  // the groups fill the page's height
    b->setMouseTracking(true);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, k] { hub_.run([this, k] { click(k); }); });
    buttons_[k - 1] = b;
    layout->addWidget(b, 1 + (k - 1) / 2, (k - 1) % 2);
  }
  editor_ = new QLineEdit(this);
  editor_->setObjectName(QString("TXTCAP%1").arg(group_));
  names_ = new QComboBox(this);
  names_->setObjectName(QString("TXTCMDCAP%1").arg(group_));
  names_->setEditable(true);
  names_->setInsertPolicy(QComboBox::NoInsert);
  names_->setCompleter(nullptr);  // a name is stored as typed, never completed to another
  // Only a click reaches the list: Tab and Enter from the text box never land in its hidden text.
  names_->setFocusPolicy(Qt::ClickFocus);
  names_->lineEdit()->setFocusPolicy(Qt::ClickFocus);
  // Going from the text box to its list, or back, leaves neither: the name is still being chosen.
  // The list's drop-down is a window of its own, which isAncestorOf() does not look into.
  auto within_pair = [this] {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (w == editor_ || w == names_) return true;
    return false;
  };
  hub_.form().on_leave(editor_, [this, within_pair](forms::Key) {
    if (!within_pair()) commit_editor();
  });
  hub_.form().on_leave(names_, [this, within_pair](forms::Key) {  // the list, not its line, has the focus
    if (!within_pair()) commit_names();
  });
  connect(names_, &QComboBox::activated, this, [this](int) { hub_.run([this] { commit_names(); }); });
  editor_->hide();
  names_->hide();
}

bool SpeedDialGroup::eventFilter(QObject* watched, QEvent* e) {
  if (watched == title_ && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    if (title_right_clicked) hub_.run([this] { title_right_clicked(*this); });
    return true;
  }
  for (int k = 1; k <= grphone::buttons; ++k) {
    if (watched != buttons_[k - 1]) continue;
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) hub_.run([this, k] { point_at(k); });
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
      hub_.run([this, k] { open_editors(k); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void SpeedDialGroup::point_at(int k) {
  QPushButton* b = buttons_[k - 1];
  std::string tip = button_tip(hub_.contacts(), b->text().toStdString());
  parties_[k - 1] = Party{};
  if (tip.starts_with("전화번호")) {  // the contact found is the current one
    store::Row r = hub_.contacts().cursor().row();
    parties_[k - 1] = {r.get(zqpphone::NAME), r.get(zqpphone::COMPANY), r.get(zqpphone::PAGERVMS)};
  }
  b->setToolTip(q(tip));
}

void SpeedDialGroup::click(int k) {
  if (clicked) clicked(number_from_tip(buttons_[k - 1]->toolTip().toStdString()), parties_[k - 1]);
}

void SpeedDialGroup::open_editors(int k) {
  QPushButton* b = buttons_[k - 1];
  target_ = k;
  place_editors();
  editor_->setText(q(trimmed(b->text().toStdString())));
  names_->clear();
  for (const auto& r : hub_.contacts().rows()) names_->addItem(q(r.get(zqpphone::NAME)));
  names_->setEditText(editor_->text());
  names_->view()->setMinimumWidth(std::max(b->width(), 180));
  names_->show();
  names_->raise();
  editor_->show();
  editor_->raise();
}

void SpeedDialGroup::place_editors() {
  QPushButton* b = buttons_[target_ - 1];
  // The text box lies over the list, leaving only the list's arrow to be seen beside it: the name
  // is typed into the box, and the list only opens to pick one.
  constexpr int arrow = 26;
  editor_->setGeometry(b->x(), b->y(), b->width() - arrow, b->height());
  int left = group_ == 1 && target_ == 1 ? b->x() + editor_->width() : b->x();
  names_->setGeometry(left, b->y(), b->width(), b->height());
}

void SpeedDialGroup::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (target_) place_editors();  // the buttons moved: the open pair goes with its own
}

void SpeedDialGroup::commit_editor() {
  if (!target_) return;
  std::string typed = trimmed(editor_->text().toStdString());
  if (hub_.contacts().find_name(typed)) {
    buttons_[target_ - 1]->setText(q(typed));
    set_button_name(hub_.book().at(group_area(group_)), target_, typed);
  } else if (hub_.kit().op().ask("등록된 이름이 아닙나다\n등록 하시겠습니까", "확인", host::Icon::question)) {
    hub_.contacts().add_named(typed);
    forms::show_passing(&hub_.form(), "전화번호를 등록하셔야 합니다.");
  } else {
    forms::show_passing(&hub_.form(), "등록이 취소 되었습니다");
    editor_->setFocus();  // the name is to be typed again
    return;
  }
  close_editors();
}

void SpeedDialGroup::commit_names() {
  if (!target_) return;
  std::string picked = trimmed(names_->currentText().toStdString());
  buttons_[target_ - 1]->setText(q(picked));
  set_button_name(hub_.book().at(group_area(group_)), target_, picked);
  close_editors();
}

void SpeedDialGroup::close_editors() {
  target_ = 0;
  editor_->hide();
  names_->hide();
  update();
}

void SpeedDialGroup::set_title(const QString& title) {
  std::string t = trimmed(title.toStdString());
  title_->setText(q(t));
  set_group_title(hub_.book().at(group_area(group_)), t);
}

}  // namespace phonebook
