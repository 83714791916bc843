/*
 * Builds a small modal form with one list of digits for adding a slot and one for erasing. The
 * work is done when the operator leaves a list, not when a digit is chosen: choosing raises a
 * flag, and leaving reads the digit, acts if the flag is up, and lowers it. The check button only
 * reports missing slots. The handlers keep a reference to the context, which must outlive the
 * form.
 */
#include "weighing/screens/slot_form.h"

#include <fmt/format.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "platform/forms/form.h"
#include "weighing/rules/slot_upkeep.h"

namespace weighing {
namespace {

QComboBox* digits(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // Items run from 0 to 9 in order, so an item's index is its digit; the handlers rely on this to
  // turn index 3 into '3'.
  for (char d = '0'; d <= '9'; ++d) list->addItem(QString(QChar(d)));
  list->setToolTip("'0' 번 취소");
  list->setFixedWidth(50);
  return list;
}

}  // namespace

forms::Form* open_slot_form(ToolContext& cx, forms::Form* owner) {
  auto* form = new forms::Form(cx.kit, "BAEHAP");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowTitle("배합 자료");
  form->setWindowModality(Qt::ApplicationModal);
  auto* g = new QGridLayout(form);
  auto* heading = new QLabel("시 방 배 합 자 료", form);
  heading->setStyleSheet("font-size: 15pt; font-weight: bold;");
  g->addWidget(heading, 0, 0, 1, 4);
  auto* add = digits(form, "Combo1");
  auto* erase = digits(form, "Combo2");
  auto* check = new QPushButton("확  인", form);
  check->setObjectName("Command1");
  check->setToolTip("자료를 확인합니다.");
  auto* idle = new QPushButton("Command2", form);
  idle->setObjectName("Command2");
  idle->setToolTip("끝");
  auto* quit = new QPushButton(form);
  quit->setObjectName("Command3");
  quit->setIcon(form->style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("자료 관리 나가기!!!");
  g->addWidget(add, 1, 0);
  g->addWidget(new QLabel("번배합  추가", form), 1, 1);
  g->addWidget(erase, 2, 0);
  g->addWidget(new QLabel("번배합  삭제", form), 2, 1);
  g->addWidget(check, 1, 3);
  g->addWidget(idle, 2, 3);
  g->addWidget(quit, 3, 3);
  auto added = std::make_shared<bool>(false);  // each list acts only on a choice made in it
  auto erased = std::make_shared<bool>(false);
  // activated comes only from a choice by the operator, not from code setting the index, so
  // tabbing through the list leaves the flag down.
  QObject::connect(add, &QComboBox::activated, form, [added] { *added = true; });
  QObject::connect(erase, &QComboBox::activated, form, [erased] { *erased = true; });
  form->on_leave(add, [&cx, add, added, check](forms::Key) {
    char d = static_cast<char>('0' + add->currentIndex());
    // Slot 1 is the one copied from, so adding starts at 2. The message appears only when add_slot
    // reports success.
    if (*added && d >= '2' && add_slot(cx.places, d))
      cx.kit.op().tell(fmt::format("{}번 배합화일 추가했습니다.", d), "배합 자료");
    *added = false;
    check->setFocus(Qt::OtherFocusReason);
  });
  form->on_leave(erase, [&cx, erase, erased, check](forms::Key) {
    char d = static_cast<char>('0' + erase->currentIndex());
    if (*erased && d >= '1') {
      // The slot shown in the main screen's design grid is refused before any file is touched.
      if (d == cx.shown_slot)
        cx.kit.op().tell(fmt::format("{}번 배합화일은 사용 중입니다.", d), "배합 자료", host::Icon::stop);
      else if (erase_slot(cx.places, d))
        cx.kit.op().tell(fmt::format("{}번 배합화일 삭제했습니다.", d), "배합 자료");
    }
    *erased = false;
    check->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(check, &QPushButton::clicked, form, [&cx, idle] {
    cx.kit.gate().run([&] { cx.kit.op().tell(missing_slots_message(cx.places), "배합 자료"); });
    idle->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(quit, &QPushButton::clicked, form, [form] { form->close(); });
  form->set_quit_button(quit);
  form->open_child(form, owner);
  return form;
}

}  // namespace weighing
