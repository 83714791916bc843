#include "station/screens/carried_forms.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "common/model/baehap.h"
#include "common/model/work_area.h"
#include "common/rules/picker_choice.h"
#include "common/rules/session.h"
#include "common/screens/exit_button.h"
#include "common/screens/pickers.h"
#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/mouse_hook.h"
#include "platform/text/cp949.h"
#include "station/rules/plant_queue.h"

namespace station {
using forms::Key;
using text::Decimal;

namespace {

forms::Box* volume_box(QWidget* form, const char* name) {
  auto* box = new forms::Box(form);
  box->setObjectName(name);
  box->set_format("9.99", true);
  box->set_value("1.00");
  box->setFixedWidth(60);
  return box;
}

QPushButton* confirm_button(forms::Form* form) {
  return common::exit_button(form, "Command1", "임의 발행 종료");
}

/// Enter in `box` moves the keyboard to `next`.
void enter_goes_to(forms::Box* box, QWidget* next) {
  QObject::connect(box, &forms::Box::key, box, [next](QKeyEvent* e) {
    if (forms::key_of(*e) != Key::enter) return;
    e->accept();
    next->setFocus(Qt::OtherFocusReason);
  });
}

forms::Form* small_form(forms::Kit& kit, const char* name, const char* caption) {
  auto* form = new forms::Form(kit, name);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  form->setWindowTitle(caption);
  return form;
}

/// Enter on the button presses it, as Space does.
class EnterClicks : public QObject {
 public:
  explicit EnterClicks(QPushButton* b) : QObject(b), button_(b) { b->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || forms::key_of(*static_cast<QKeyEvent*>(e)) != Key::enter)
      return false;
    button_->click();
    return true;
  }

 private:
  QPushButton* button_;
};

/// Shows the form with the keyboard in `first`; Enter on `ok` presses it. The form watches its
/// controls' keys, so this filter comes last, to see Enter first.
void show_beside(forms::Form* form, QWidget* first, QPushButton* ok) {
  new EnterClicks(ok);
  form->adjustSize();
  if (QWidget* main = forms::active_window())
    form->move(main->geometry().center() - QPoint(form->width() / 2, form->height() / 2));
  form->open_child(form, nullptr);
  form->activateWindow();
  first->setFocus(Qt::OtherFocusReason);
}

/// Says why, and gives the keyboard back to the form's volume, for the operator to type it again.
void refuse(forms::Kit& kit, forms::Form* form, forms::Box* volume, const std::string& why) {
  kit.op().tell(why, form->windowTitle().toStdString(), host::Icon::exclamation);
  form->activateWindow();
  volume->setFocus(Qt::OtherFocusReason);
  volume->set_value(volume->value());  // what is typed next replaces it
  volume->selectAll();
}

/// "1.50": the volume as the message line shows it.
std::string shown(const Decimal& m3) { return m3.to_string(2); }

}  // namespace

forms::Form* open_return_form(forms::Kit& kit, SlotTarget t) {
  forms::Form* form = small_form(kit, "hoy", "회차 생산");
  auto* volume = volume_box(form, "Text1");
  auto* ok = confirm_button(form);
  auto* layout = new QGridLayout(form);
  layout->addWidget(new QLabel("회 차 량", form), 0, 0);
  layout->addWidget(volume, 0, 1);
  layout->addWidget(ok, 0, 2);
  QObject::connect(ok, &QPushButton::clicked, form, [&kit, form, volume, t] {
    kit.gate().run([&] {
      Decimal m3 = Decimal::from_text(volume->value().toStdString());
      if (auto refused = t.queue.carry_returned(t.slot, m3)) return refuse(kit, form, volume, *refused);
      kit.op().message_line(" 예정(회차량 : " + shown(m3) + ")을 선택하세요.");
      form->close();
      if (t.to_number) t.to_number();
    });
  });
  enter_goes_to(volume, ok);
  show_beside(form, volume, ok);
  return form;
}

namespace {

/// The first mortar mix of ratio 1:`ratio`.
std::optional<store::Row> mortar_mix(common::Session& s, const std::string& ratio) {
  for (const auto& m : s.at(model::Area::mixes).rows())
    if (text::trim(m.get(baehap::BHCGD)) == "1:" + ratio) return m;
  return std::nullopt;
}

}  // namespace

forms::Form* open_mortar_form(forms::Kit& kit, common::Session& session, common::Pickers& pickers,
                              SlotTarget t) {
  forms::Form* form = small_form(kit, "mol", "몰탈추가  생산 입력");
  // Left by its button or by ratio 0 only; however it goes, the mix picker stops choosing mortar.
  form->setWindowFlags(form->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form->setWindowFlag(Qt::WindowCloseButtonHint, false);
  form->on_close = [&session] { session.pick.mortar = false; };
  auto* volume = volume_box(form, "Text4");
  auto* ratio = new forms::Box(form);
  ratio->setObjectName("Text2");
  ratio->set_format("9", false);
  ratio->set_value("5");
  ratio->setFixedWidth(30);
  // The boxes show what the mix picker puts there, whole: the slot stores the mix's own designation.
  auto shown_box = [form](const char* name, const char* mask, int width) {
    auto* b = new forms::Box(form);
    b->setObjectName(name);
    b->set_format(mask, false, 0, false);
    b->set_value("");
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    return b;
  };
  auto* designation = shown_box("Text3", "99-999-99", 110);
  auto* code = shown_box("Text5", "9-999", 60);
  auto* ok = confirm_button(form);
  auto* layout = new QGridLayout(form);
  layout->addWidget(new QLabel("몰 탈 량", form), 0, 0);
  layout->addWidget(volume, 0, 1);
  layout->addWidget(new QLabel("몰탈 비율   1 :", form), 1, 0);
  layout->addWidget(ratio, 1, 1);
  layout->addWidget(new QLabel("규격명", form), 2, 0);
  layout->addWidget(designation, 2, 1);
  layout->addWidget(new QLabel("규격코드", form), 3, 0);
  layout->addWidget(code, 3, 1);
  layout->addWidget(ok, 3, 2);
  auto& op = kit.op();
  auto& pick = session.pick;
  auto open_picker = [&session, &pickers, form](const std::string& typed) {
    session.pick.head = common::PickRequest::Mode::choose_only;
    session.pick.look_code = typed;
    session.pick.mortar = true;
    pickers.open(common::Master::mixes, form);  // its choice fills this form's boxes
  };
  auto look_up = [&session, ratio, designation, code, open_picker](bool picker_always) {
    std::string n(text::trim(ratio->value().toStdString()));
    if (n == "0" || (n == "9" && !picker_always)) return;  // 9 is a general mortar: nothing to look up
    auto mix = n.empty() ? std::nullopt : mortar_mix(session, n);
    if (mix) {
      designation->set_value(QString::fromStdString(mix->get(baehap::TYPE)));
      code->set_value(QString::fromStdString(mix->get(baehap::BCODE)));
    }
    if (!mix || picker_always) open_picker(n);
  };
  auto ask_volume = [&op, &pick] {
    pick.mortar = true;
    op.message_line("몰탈량을 입력하세요.");
  };
  form->on_enter(volume, ask_volume);
  form->on_enter(ratio, [&op, &pick] {
    pick.mortar = true;
    op.message_line(
        "몰탈 비율을 입력하세요. 『0』: 취소   (일반이면 『9』로 표시됨) -- 『더블클릭』 배합등록 자료보기");
  });
  form->on_leave(ratio, [form, ratio, look_up, &pick, t](Key) {
    if (text::trim(ratio->value().toStdString()) != "0") return look_up(false);
    pick.mortar = false;  // 0 cancels: nothing is written
    form->close();
    if (t.to_number) t.to_number();
  });
  forms::on_mouse(ratio, QEvent::MouseButtonDblClick,
                  [&kit, look_up] { kit.gate().run([&] { look_up(true); }); });
  enter_goes_to(volume, ratio);
  enter_goes_to(ratio, ok);
  form->on_enter(ok, [&op] { op.message_line("확인 -- 몰탈추가 취소하려면 몰탈비율을『0』로 하세요. --"); });
  QObject::connect(ok, &QPushButton::clicked, form, [&kit, &pick, form, volume, ratio, designation, code, t] {
    kit.gate().run([&] {
      pick.mortar = false;
      Mortar m{.ratio = std::string(text::trim(ratio->value().toStdString())),
               .code = code->entered().toStdString(),
               .designation = designation->entered().toStdString(),
               .volume = Decimal::from_text(volume->value().toStdString())};
      if (auto refused = t.queue.carry_mortar(t.slot, m)) return refuse(kit, form, volume, *refused);
      kit.op().message_line(std::to_string(t.plant) + " 호기입력중  예정(몰탈량 : " + shown(m.volume) + "(" +
                            std::string(text::trim(m.designation)) + ")" + ")을 선택하세요.");
      form->close();
      if (t.to_number) t.to_number();
    });
  });
  show_beside(form, volume, ok);
  ask_volume();  // the volume has the keyboard from the start: no move of the cursor says it
  return form;
}

}  // namespace station
