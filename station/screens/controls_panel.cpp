/*
 * Lays out the operator's switches and buttons in three rows and turns each click into a call of a
 * hook that the main form sets after construction. Most hooks run inside the kit's gate; the print
 * and batch switches call theirs directly. A second path is the arrow keys: ring() records where
 * each side control leads, and eventFilter() follows that record. Setting a switch from code, as
 * reset() and show_print() do, moves the button without calling its hook, because the connections
 * listen to `clicked`.
 */
#include "station/screens/controls_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/kit.h"

namespace station {
namespace {

QGroupBox* group(const char* name, const char* title, QWidget* parent) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  // The layout installs itself on the group box, which is how option() finds it again through
  // g->layout().
  new QHBoxLayout(g);
  g->layout()->setContentsMargins(4, 2, 4, 2);
  return g;
}

QRadioButton* option(QGroupBox* g, const char* caption) {
  // The group box has to be the parent: Qt makes radio buttons with the same parent exclude each
  // other, so each box keeps its own choice.
  auto* r = new QRadioButton(caption, g);
  g->layout()->addWidget(r);
  return r;
}

}  // namespace

ControlsPanel::ControlsPanel(forms::Form& form, bool two_plants, QWidget* parent)
    : QWidget(parent), form_(form) {
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(3);
  auto* switches = new QHBoxLayout;
  rows->addLayout(switches);
  // Both switches are built even with one plant, since reset() sets both.
  for (int p = 1; p <= 2; ++p) {
    auto* g = group(p == 1 ? "Optiongroup1" : "Optiongroup2", p == 1 ? "1 호기" : "2 호기", this);
    online_[p - 1] = option(g, "판넬연결");
    offline_[p - 1] = option(g, "연결끊음");
    // `p` is captured by value, as the loop variable is gone by the time of a click.
    connect(online_[p - 1], &QRadioButton::clicked, this,
            [this, p] { form_.kit().gate().run([&] { on_online(p, true); }); });
    connect(offline_[p - 1], &QRadioButton::clicked, this,
            [this, p] { form_.kit().gate().run([&] { on_online(p, false); }); });
    switches->addWidget(g);
  }
  auto* print = group("Optiongroup3", "송  장", this);
  print_on_ = option(print, "인쇄 함");
  print_off_ = option(print, "인쇄안함");
  connect(print_on_, &QRadioButton::clicked, this, [this] { on_print(true); });
  connect(print_off_, &QRadioButton::clicked, this, [this] { on_print(false); });
  switches->addWidget(print);
  auto* batch = group("Optiongroup4", "송장발행선택", this);
  batch1_ = option(batch, "1배치");
  batch3_ = option(batch, "3배치");
  connect(batch1_, &QRadioButton::clicked, this, [this] { on_batch(1); });
  connect(batch3_, &QRadioButton::clicked, this, [this] { on_batch(3); });
  switches->addWidget(batch);
  switches->addStretch();

  auto* buttons = new QHBoxLayout;
  rows->addLayout(buttons);
  input_[0] = button("Command2", "1 호기 입력(F5)", nullptr);
  input_[1] = button("Command3", "2 호기 입력(F6)", nullptr);
  connect(input_[0], &QPushButton::clicked, this, [this] { form_.kit().gate().run([&] { on_input(1); }); });
  connect(input_[1], &QPushButton::clicked, this, [this] { form_.kit().gate().run([&] { on_input(2); }); });
  // Hidden, not left out: the ring and input_button(2) still need the object.
  input_[1]->setVisible(two_plants);
  for (QPushButton* b : input_) forms::stands_for_key(*b);  // F5, F6
  buttons->addWidget(input_[0]);
  buttons->addWidget(input_[1]);
  // The hook's address is passed, not its value, because the hook is still empty while the
  // constructor runs.
  buttons->addWidget(button("Command7", "송장관리", &on_corrections));
  buttons->addWidget(button("Command8", "임의발행", &on_arbitrary));
  QPushButton* reports = button("Command10", "일보인쇄", &on_reports);
  // With this policy Qt emits a signal on a right click instead of showing a menu. Here it opens
  // the maintenance action, while the left click opens the reports; the past-days button below
  // does the same with the water trucks.
  reports->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(reports, &QWidget::customContextMenuRequested, this, [this] {
    if (on_maintenance) form_.kit().gate().run(on_maintenance);
  });
  buttons->addWidget(reports);
  buttons->addWidget(button("Command6", "물차 현황", &on_water_trucks));
  past_ = button("Command4", "지난일자보기", &on_past_days);
  past_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(past_, &QWidget::customContextMenuRequested, this, [this] {
    if (on_water_trucks) form_.kit().gate().run(on_water_trucks);
  });
  buttons->addWidget(past_);
  buttons->addStretch();
  QPushButton* quit = button("Command1", "", &on_quit);
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("출하관리 프로그램을 끝냄니다.");
  form_.set_quit_button(quit);
  buttons->addWidget(quit);

  auto* schedule = new QHBoxLayout;
  rows->addLayout(schedule);
  editing_ = new QCheckBox("예정작업", this);
  editing_->setObjectName("Check4");
  restoring_ = new QCheckBox("예정복구", this);
  restoring_->setObjectName("Check5");
  // `clicked` carries the state after the click, so `on` is the mode the operator has just chosen.
  connect(editing_, &QCheckBox::clicked, this,
          [this](bool on) { form_.kit().gate().run([&] { on_editing(on); }); });
  connect(restoring_, &QCheckBox::clicked, this,
          [this](bool on) { form_.kit().gate().run([&] { on_restoring(on); }); });
  schedule->addWidget(editing_);
  schedule->addWidget(restoring_);
  // The casts give the braced list one element type; without them the loop does not compile.
  for (QWidget* box : {static_cast<QWidget*>(editing_), static_cast<QWidget*>(restoring_)})
    form_.on_enter(box, [this] {
      if (on_check_entered) on_check_entered();
    });
  // The position of a caption is the move sent to on_reorder, so the order matters. The object
  // names count from 1: the third button is Commandgroup2_Command3 and sends 2.
  const char* moves[] = {"아래로", " 위 로", " 완결▼ "};
  for (int m = 0; m < 3; ++m) {
    auto* b = new QPushButton(moves[m], this);
    b->setObjectName(QString("Commandgroup2_Command%1").arg(m + 1));
    connect(b, &QPushButton::clicked, this, [this, m] { form_.kit().gate().run([&] { on_reorder(m); }); });
    schedule->addWidget(b);
  }
  schedule->addStretch();
  auto focus = [](QWidget* w) { return [w] { w->setFocus(Qt::OtherFocusReason); }; };
  // Keeps a reference to the member hook, so what the main form sets later is what runs. A copy
  // taken here would stay empty. An unset hook makes the key do nothing.
  auto call = [](std::function<void()>& f) {
    return [&f] {
      if (f) f();
    };
  };
  // Going forward the ring is: input 1, input 2, clearing list, schedule editing, manual list,
  // restoring, past days, plant 1's confirm cell. The lists and the cell lie outside this panel,
  // so their own way onward is set by the main form.
  ring(input_[0], focus(input_[1]), focus(past_));
  ring(input_[1], call(to_clearing_list), focus(input_[0]));
  ring(editing_, call(to_manual_list), call(to_clearing_list));
  ring(restoring_, focus(past_), call(to_manual_list));
  ring(past_, call(to_confirm_cell), focus(restoring_));
  reset();
}

void ControlsPanel::ring(QWidget* control, std::function<void()> forward, std::function<void()> back) {
  ring_[control] = {std::move(forward), std::move(back)};
  control->installEventFilter(this);
  // The control of the ring that has the keyboard shows a red caption.
  control->setStyleSheet(
      QString("%1:focus { color: rgb(220, 0, 0); }").arg(control->metaObject()->className()));
}

bool ControlsPanel::eventFilter(QObject* watched, QEvent* e) {
  auto it = ring_.find(watched);
  if (it == ring_.end() || e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      // The pair holds the forward step first and the backward step second. Returning true ends
      // the key here, so the control does not also act on the arrow.
      it->second.first();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
      it->second.second();
      return true;
    default:
      return QWidget::eventFilter(watched, e);
  }
}

// `action` points to a member hook that is looked up at each click, so it may be set or replaced
// later. With a null `action` nothing is connected and the caller connects the button itself, as
// the two input buttons do.
QPushButton* ControlsPanel::button(const char* name, const char* caption, std::function<void()>* action) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(name);
  if (action)
    connect(b, &QPushButton::clicked, this, [this, action] {
      if (*action) form_.kit().gate().run(*action);
    });
  return b;
}

// Checking one button unchecks the other in its box. on_print is not called, so the session's
// setting is not written back from here.
void ControlsPanel::show_print(bool print) { (print ? print_on_ : print_off_)->setChecked(true); }

void ControlsPanel::reset() {
  offline_[0]->setChecked(true);
  offline_[1]->setChecked(true);
  print_on_->setChecked(true);
  batch3_->setChecked(true);
  editing_->setChecked(false);
  restoring_->setChecked(false);
}

}  // namespace station
