/*
 * Builds a borderless strip on top of the station window from one ticket record: read-only boxes
 * with the ticket's fields, then three typed boxes for order, time and plant digit. Enter walks
 * the typed boxes from left to right, and in the last one it runs the `go` closure. That closure
 * checks the request with reroute_refusal and only then calls reroute, closes the strip and runs
 * the caller's `done`. A refusal leaves the strip open with the cursor back in the order box.
 */
#include "station/screens/reroute_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>

#include "common/model/songjang.h"
#include "common/rules/corrections.h"
#include "common/rules/session.h"
#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/placing.h"
#include "platform/text/cp949.h"
#include "station/rules/reroute.h"

namespace station {
using forms::Key;
namespace so = songjang;

namespace {

forms::Box* strip_box(QWidget* form, QHBoxLayout* strip, const QString& value, const char* mask, int width,
                      bool typed, const char* name = "") {
  auto* box = new forms::Box(form);
  box->setObjectName(name);
  box->set_format(mask, false);
  box->set_value(value);
  box->setFixedWidth(width);
  box->setCursorPosition(0);  // a long name shows its beginning
  if (!typed) {
    // A box that is only shown takes no focus by Tab or click, so the keyboard stays among the
    // three typed boxes.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  strip->addWidget(box);
  return box;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The form deletes itself on closing, so the returned pointer must not be used after that. Its
// handlers hold kit, session, shipping and state by reference; these must outlive it.
forms::Form* open_reroute_form(forms::Kit& kit, common::Session& session, Shipping& shipping,
                               StationState& state, store::RecNo recno, std::function<void()> done) {
  auto* form = new forms::Form(kit, "hoycar");
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  form->setWindowTitle("회차발행");
  common::TicketBooks books = common::correction_books(session);
  // Read once, for display only: confirming goes by recno and newly made books.
  store::Row t = books.tickets.read(recno);
  auto* strip = new QHBoxLayout(form);
  strip->setContentsMargins(6, 6, 6, 6);
  strip->setSpacing(3);
  std::string code = std::to_string(t.get(so::CODE));
  strip_box(form, strip, q(code), "99", 30, false);
  strip_box(form, strip, q(t.get(so::SAHO)), "", 150, false);
  strip_box(form, strip, q(t.get(so::HYUN)), "", 150, false);
  strip_box(form, strip, q(t.get(so::BCODE)), "9-999", 54, false);
  strip_box(form, strip, q(t.get(so::BHAP)), "99-999-99XXX", 100, false);
  strip_box(form, strip, q(t.get(so::LUBE).to_string(2)), "9.99", 44, false);
  strip_box(form, strip, q(t.get(so::CNO)), "9999", 44, false);
  strip_box(form, strip, q(t.get(so::NAME)), "", 70, false);
  strip_box(form, strip, q(t.get(so::TIME)), "XXXX", 44, false);
  strip_box(form, strip, q(t.get(so::BNO)), "9", 24, false);
  auto* target = strip_box(form, strip, q(code), "99", 34, true, "Text11");
  auto* time = strip_box(form, strip, "-", "XXXX", 44, true, "Text12");
  auto* digit = strip_box(form, strip, q(t.get(so::BNO)), "9", 28, true, "Text13");
  auto& op = kit.op();
  auto ask_target = [&op] { op.message_line("회차할곳의 예정코드를 입력하세요"); };
  form->on_enter(target, ask_target);
  form->on_enter(time, [&op] { op.message_line("시간을 입력하세요 -- 『-』는 자동"); });
  form->on_enter(digit, [&op] { op.message_line("『Enter』확인"); });
  auto go = [&kit, &session, &shipping, &state, recno, form, target, time, digit, done] {
    kit.gate().run([&] {
      common::TicketBooks books = common::correction_books(session);
      auto number = text::Decimal::parse(target->value().toStdString());
      // Text that does not parse as a number becomes order 0 and goes through the same refusal
      // check.
      RerouteTo to{.order = number ? static_cast<int>(number->whole()) : 0,
                   .time = std::string(text::trim(time->value().toStdString())),
                   .digit = std::string(text::trim(digit->value().toStdString()))};
      if (auto refused = reroute_refusal(books, recno, to)) {
        kit.op().tell(*refused, "회차발행", host::Icon::exclamation);
        form->activateWindow();  // the keyboard back to the strip, for another number
        return target->setFocus(Qt::OtherFocusReason);
      }
      int plant = reroute_plant(to.digit);
      // Any other outcome also closes the strip and runs `done`, just without the print message.
      if (reroute(shipping, books, state, recno, to) == Issued::ticket)
        kit.op().message_line(std::to_string(plant) + " 호기 송장인쇄");
      // With WA_DeleteOnClose Qt defers the deletion to the event loop, so `done`, held by this
      // closure, can still be called.
      form->close();
      if (done) done();
    });
  };
  QObject::connect(digit, &forms::Box::key, form, [go](QKeyEvent* e) {
    if (forms::key_of(*e) != Key::enter) return;
    e->accept();
    go();
  });
  // The digit box is paired with itself to mark the end of the chain: its Enter belongs to the
  // handler above, and moving the focus here as well would undo the return to the order box after
  // a refusal.
  for (auto [box, next] : {std::pair{target, time}, {time, digit}, {digit, digit}})
    QObject::connect(box, &forms::Box::key, form, [form, box, next](QKeyEvent* e) {
      Key k = forms::key_of(*e);
      if (k == Key::esc) {
        e->accept();
        form->close();  // nothing was changed
      } else if (k == Key::enter && next != box) {
        e->accept();
        next->setFocus(Qt::OtherFocusReason);
      }
    });
  // The height used for placing below is right only once the strip has its final size.
  form->adjustSize();
  // Over the station's window once the list has closed, a third of the way down.
  QWidget* main = forms::active_window();
  QRect over = main ? main->geometry() : forms::window_room(form);
  // For a window at top 0 and 900 high, with a strip 40 high, y is 0 + 300 + 20 = 320.
  forms::place_within_screen(*form, {over.center().x(), over.top() + over.height() / 3 + form->height() / 2});
  form->open_child(form, nullptr);
  form->activateWindow();
  target->setFocus(Qt::OtherFocusReason);
  ask_target();  // the box has the keyboard from the start: no move of the cursor says it
  return form;
}

}  // namespace station
