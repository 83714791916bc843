/*
 * Carries one call from request to log record. dial stores the request, and redial hangs up and
 * checks its number; run then shows the panel, talks to the modem through converse and branches on
 * the outcome. A cancelled call closes the form with no record, a busy one is logged before the
 * form closes, and any other outcome shows a waiting notice, goes through the confirm step and is
 * logged. All three branches pass through idle, which closes the port, hides the panel and brings
 * the call buttons back.
 */
#include "phonebook/screens/dial_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "phonebook/rules/book.h"
#include "phonebook/rules/call_log.h"
#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/settings.h"
#include "phonebook/screens/hub.h"
#include "phonebook/screens/pictures.h"
#include "phonebook/screens/waiting.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/passing_message.h"
#include "platform/host/clock.h"

namespace phonebook {

DialPanel::DialPanel(Hub& hub, ModemLine& line, PanelTimes times, QWidget* parent)
    : QFrame(parent), hub_(hub), line_(line), times_(times) {
  setObjectName("info");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  build();
  idle();
}

void DialPanel::build() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(14, 12, 14, 12);
  auto* picture = new QLabel;
  picture->setPixmap(telephone_picture(64));
  grid->addWidget(picture, 0, 0, 4, 1, Qt::AlignTop);
  grid->addWidget(new QLabel("아래번호로 전화를 하고 있습니다."), 0, 1, 1, 3);
  number_ = new QLabel;
  number_->setObjectName("infoLabel2");
  number_->setStyleSheet("QLabel { font-size: 16px; font-weight: bold; color: #14406e; }");
  grid->addWidget(number_, 1, 1, 1, 3);
  grid->addWidget(new QLabel("호출받을 전화번호 입니다."), 2, 1, 1, 3);
  callback_ = new QLabel;
  callback_->setObjectName("infoLabel4");
  grid->addWidget(callback_, 3, 1, 1, 3);
  vms_ = new QCheckBox("VMS");
  vms_->setEnabled(false);
  grid->addWidget(vms_, 4, 0);
  type_ = new QButtonGroup(this);
  int column = 1;
  for (auto [caption, id] : {std::pair{"전  화", 1}, {"핸드폰", 2}, {"호출기", 3}}) {
    auto* b = new QRadioButton(caption);
    b->setEnabled(false);
    type_->addButton(b, id);
    grid->addWidget(b, 4, column++);
  }
  grid->addWidget(new QLabel("수화기를 들고 확인버튼을 누르세요."), 5, 0, 1, 4);
  auto* cancel = new QPushButton("취 소");
  cancel->setObjectName("infoCancel");
  auto* confirm = new QPushButton("확 인");
  confirm->setObjectName("infoConfirm");
  grid->addWidget(cancel, 6, 2);
  grid->addWidget(confirm, 6, 3);
  connect(cancel, &QPushButton::clicked, this, [this] { hub_.kit().gate().run([this] { cancel_step(); }); });
  connect(confirm, &QPushButton::clicked, this,
          [this] { hub_.kit().gate().run([this] { confirm_step(); }); });
}

void DialPanel::show_request() {
  number_->setText(QString::fromStdString(request_.number));
  callback_->setText(QString::fromStdString(request_.callback));
  vms_->setChecked(request_.vms == 1);
  // button() looks up by id, so the ids given in build must equal the CallType values; a type
  // without a button would give null here.
  type_->button(static_cast<int>(request_.type))->setChecked(true);
}

void DialPanel::dial(const DialRequest& request) {
  // The request is kept before its number is checked: after an empty number, redial finds that
  // same request and refuses too.
  request_ = request;
  redial();
}

void DialPanel::redial() {
  hang_up();
  if (trimmed(request_.number).empty()) {
    forms::show_passing(&hub_.form(), "전화번호가 없어 전화를 걸지 않습니다.", 2);
    return;
  }
  run();
}

void DialPanel::hang_up() {
  if (line_.is_open()) line_.close();
}

void DialPanel::idle() {
  hang_up();
  hide();
  setEnabled(false);
  // Still empty when the constructor calls idle, since the callbacks are assigned to the finished
  // panel.
  if (show_call_buttons) show_call_buttons(true);
}

void DialPanel::run() {
  struct IdleOnFailure {
    DialPanel& panel;
    bool done = false;
    // Covers an exception from the settings, the port or converse, up to done = true; after that
    // the outcome branches call idle themselves.
    ~IdleOnFailure() {
      if (!done) panel.idle();  // a port that failed leaves the panel ready for the next call
    }
  } guard{*this};
  if (show_call_buttons) show_call_buttons(false);
  show_request();
  setEnabled(true);
  show();
  raise();
  // Paints the panel at once rather than on a later pass of the event loop, so the number shows
  // before the modem talk begins.
  repaint();
  store::Row settings = hub_.book().settings();
  Outcome outcome = [&] {
    WatchPacer pacer;  // watches only the wait: the cancel step's own closing must go through
    return converse(line_, port(settings), speaker(settings), request_,
                    outside_digit ? outside_digit() : std::string(), pacer, times_.modem);
  }();
  guard.done = true;
  if (outcome == Outcome::cancelled) {
    idle();
    parting_note(&hub_.form(), "전화걸기가 취소되었습니다.");  // seen after the form has gone
    hub_.form().close();
    return;
  }
  if (outcome == Outcome::busy) {
    hold_notice(this, "통화 중 입니다.", times_.busy_notice);
    // The port is closed and the panel hidden first; the record is written before the form closes.
    idle();
    write_log();
    hub_.form().close();
    return;
  }
  QString done = request_.type == CallType::pager ? "호출을 " : "전화를 ";
  wait_notice(this, done + "하였습니다." + " 취소 또는 확인 버튼을 누르십시요. ", times_.confirm_notice);
  // Idles the panel and fires confirmed before the record is written, so confirmed comes ahead of
  // logged.
  confirm_step();
  write_log();
}

void DialPanel::cancel_step() {
  idle();
  hub_.form().close();
}

void DialPanel::confirm_step() {
  idle();
  if (confirmed) confirmed();
}

void DialPanel::write_log() {
  log_call(hub_.book().at(Area::log), request_, host::SystemClock().now());
  if (logged) logged();
}

}  // namespace phonebook
