/*
 * Shows the one-record buffer as a grid of boxes and prints it as a delivery ticket. A table of
 * specs lays out the boxes and ties each to a field; load() fills them from record 1 and
 * store_all() writes them all back whenever one is left and again before printing. A corrected
 * ticket is first written back to the day and then printed, while an arbitrary one goes straight
 * from the buffer to paper. The two issue flags in the session are set just before the form is
 * built and cleared when it closes, so the session has to outlive the form.
 */
#include "common/screens/ticket_form.h"

#include "common/screens/layout_maintenance.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/model/song_prt.h"
#include "common/model/work_area.h"
#include "common/rules/corrections.h"
#include "common/rules/session.h"
#include "common/rules/ticket_print.h"
#include "common/screens/exit_button.h"
#include "common/screens/main_form.h"
#include "platform/forms/bound_box.h"
#include "platform/forms/kit.h"
#include "platform/report/preview.h"
#include "platform/text/failure.h"

namespace common {
using model::Area;

namespace {

/// What differs between the programs: only the station writes a corrected ticket back.
struct TicketRole {
  model::Role role;
  bool corrects;
};
// role_of() picks by position, so the station's entry stays first.
constexpr TicketRole roles[] = {{model::Role::station, true}, {model::Role::office, false}};

// Every role other than the station gets the office's entry and so may not correct.
const TicketRole& role_of(model::Role r) { return r == model::Role::station ? roles[0] : roles[1]; }

store::Cursor& buffer(Session& s) { return s.at(Area::print_own); }

}  // namespace

// `name` keys the box in boxes_, so it has to be unique. A `field` the buffer's schema lacks still
// gives a box, but one that load() and store_all() pass over.
struct TicketForm::Spec {
  const char *caption, *name, *field, *mask;
  int width;
  bool typed;  ///< the operator types into it; the others show what a lookup or picker put there
};

namespace {

// The boxes in two columns, as the buffer's fields; the member names are the pickers' too.
constexpr TicketForm::Spec specs[] = {
    {"거래처코드", "Text2", "SCODE", "999999", 70, true},
    {"거래처명", "Text3", "SAHO", "", 220, false},
    {"현장코드", "Text4", "HCODE", "9999", 50, true},
    {"현장명", "Text5", "HYUN", "", 220, false},
    {"규격코드", "Text14", "BCODE", "9-999", 60, true},
    {"규격명", "Text15", "BHAP", "", 120, false},
    {"골재코드", "Text12", "GNO", "9", 30, true},
    {"골재명", "Text13", "GOL", "", 140, false},
    {"시멘트코드", "Text22", "SNO", "9", 30, true},
    {"시멘트명", "Text21", "SIMEN", "", 140, false},
    {"차 번 호", "Text7", "CNO", "9999", 50, true},
    {"기사명", "Text8", "NAME", "", 100, false},
    {"출하시간", "Text6", "TIME", "9999", 50, true},
    {"일    자", "Text20", "DATE", "9999.99.99", 90, true},
    {"차대수", "Text9", "NUGE1", "9999", 50, true},
    {"출 하 량", "Text10", "LUBE", "9999.99", 70, true},
    {"출하누계", "Text11", "NUGE2", "9999.99", 70, true},
    {"송장구분", "Text19", "BNO", "9", 30, true},
    {"몰탈비율  1 :", "Text18", "MOLTAL", "9", 30, true},
    {"몰탈규격", "Text23", "M_BHAP", "", 120, false},
    {"", "Text25", "M_BCODE", "9-999", 60, false},
    {"몰탈량", "Text26", "MOLLUBE", "9.99", 50, true},
    {"송장번호", "Text27", "CONO", "999999", 70, true},
    {"예정번호", "Text28", "CODE", "99", 40, true},
    {"송장종류", "Text16", "PRT", "9", 30, true},
};

}  // namespace

TicketForm::TicketForm(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers, TicketMode mode,
                       TicketFormHost host)
    : forms::Form(kit, "kuvo_song"),
      session_(session),
      dispo_(dispo),
      pickers_(pickers),
      mode_(mode),
      host_(std::move(host)) {
  if (mode == TicketMode::corrected && !role_of(session.role).corrects)
    throw text::Failure(text::Fault::program, "수정발행은 출하실에서만 합니다.");
  // The form deletes itself once closed, so the pointer open_ticket_form() returns must not be
  // used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("송장관리");
  auto& b = buffer(session).table();
  // load(), store_all() and print() all work on record 1, so an empty table gets a blank record
  // before any of them runs.
  if (b.count() == 0) b.append(b.blank());
  buffer(session).go(1);
  lay_out();
  wire_lookups();
  load();
  // Comes after load(), because it judges by the value loaded into Text16.
  show_firm();
  if (mode == TicketMode::corrected) {
    // A corrected ticket keeps its number, so that the paper says what the day's file holds.
    boxes_["Text27"]->setReadOnly(true);
    // Text27 is a typed box in the specs, so add_box() left it open. Closed here to typing and
    // focus, it still takes part in store_all(), which writes back the number that was loaded.
    boxes_["Text27"]->setFocusPolicy(Qt::NoFocus);
  }
  on_close = [&session] { session.issue.arbitrary = session.issue.corrected = false; };
}

TicketForm::~TicketForm() = default;

forms::Box* TicketForm::add_box(const Spec& s) {
  auto* box = new forms::Box(this);
  box->setObjectName(s.name);
  const auto& schema = *buffer(session_).table().schema();
  int c = schema.find(s.field);
  if (c >= 0) {
    box->set_field(s.mask, schema.fields()[c]);
  } else {
    box->set_format(s.mask, false);
  }
  box->setFixedWidth(s.width + 8);
  if (!s.typed) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  boxes_[s.name] = box;
  fields_[box] = s.field;
  // Leaving one box stores all of them, so a name that a lookup put into a read-only box reaches
  // the buffer as well.
  on_leave(box, [this](forms::Key) { store_all(); });
  return box;
}

void TicketForm::lay_out() {
  title_ = new QLabel("임 의 발 행", this);
  title_->setObjectName("Label1");
  title_->setAlignment(Qt::AlignCenter);
  QFont big = title_->font();
  big.setPixelSize(20);
  big.setBold(true);
  title_->setFont(big);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  int i = 0;
  for (const auto& s : specs) {
    // Two caption and box pairs to a row: entry 5 lands in row 2 with its caption in column 2 and
    // its box in column 3. An entry's place in the specs is thus its place on screen, and
    // inserting one shifts all that follow.
    int row = i / 2, col = (i % 2) * 2;
    grid->addWidget(new QLabel(s.caption, this), row, col, Qt::AlignRight);
    grid->addWidget(add_box(s), row, col + 1, Qt::AlignLeft);
    ++i;
  }
  boxes_["Text19"]->setToolTip("1: 일반송장        3:몰탈송장 ");
  boxes_["Text16"]->setToolTip("(자사 송장 : 0      타사송장 : 1)");
  firm_ = new QLineEdit(this);
  firm_->setObjectName("Text17");
  firm_->setReadOnly(true);
  firm_->setFocusPolicy(Qt::NoFocus);
  firm_->setFixedWidth(90);
  int last = i / 2;
  // With an odd number of specs the last row has its right half free, and the firm's name goes
  // there: 25 entries give row 12, beside Text16. An even number would make it share the cell of
  // the last box.
  grid->addWidget(firm_, last - (i % 2 ? 0 : 1), 3, Qt::AlignRight);
  // Bound to the ticket settings rather than the buffer and absent from fields_, so load() and
  // store_all() leave it alone; print() passes that area's record 1 along with the ticket.
  shipper_ = new forms::BoundBox(*this, session_.at(Area::ticket_settings), "출하자", {}, this);
  shipper_->setObjectName("Text1");
  shipper_->store_as_typed();  // the other program prints the name too
  shipper_->setFixedWidth(100);
  grid->addWidget(new QLabel("출하자", this), last + 1, 0, Qt::AlignRight);
  grid->addWidget(shipper_, last + 1, 1, Qt::AlignLeft);
  auto* print = new QPushButton("송장 인쇄", this);
  print->setObjectName("Command1");
  print->setMinimumSize(110, 34);
  // `this->` is needed because the local button `print` hides the method of that name.
  connect(print, &QPushButton::clicked, this, [this] { kit().gate().run([this] { this->print(); }); });
  print->setContextMenuPolicy(Qt::CustomContextMenu);  // lining the ticket layouts up with the paper
  connect(print, &QWidget::customContextMenuRequested, this,
          [this] { kit().gate().run([this] { maintain_ticket_layouts(kit(), session_, this); }); });
  auto* quit = exit_button(this, "Command2", "임의 발행 종료");
  connect(quit, &QPushButton::clicked, this, [this] { close_form(); });
  set_quit_button(quit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(print);
  buttons->addWidget(quit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(title_);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

forms::Box* TicketForm::box(const QString& name) const {
  // find() rather than [], which would add a null entry for an unknown name. Code that does use
  // boxes_[...] has to name a box from the specs.
  auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}

void TicketForm::load() {
  store::Row r = buffer(session_).table().read(1);
  for (auto& [box, field] : fields_) {
    int c = r.schema().find(field);
    if (c < 0) continue;
    const auto& f = r.schema().fields()[c];
    bool number = f.type == store::Type::number || f.type == store::Type::floating;
    // A numeric mask decides the decimals shown; otherwise the field's own number of decimals
    // applies.
    int places = box->mask().number() ? box->mask().decimals() : f.decimals;
    box->set_value(QString::fromStdString(number ? r.number(c).to_string(places) : r.text(c)));
  }
}

// Writes all boxes in a single update of record 1, each converted to its field's type. A date that
// cannot be read replaces the stored one with a default Date instead of keeping the old value.
void TicketForm::store_all() {
  buffer(session_).table().update(1, [&](store::Row& r) {
    for (auto& [box, field] : fields_) {
      int c = r.schema().find(field);
      if (c < 0) continue;
      std::string typed = box->entered().toStdString();
      switch (r.schema().fields()[c].type) {
        case store::Type::number:
        case store::Type::floating:
          r.set_value(c, text::Decimal::from_text(typed));
          break;
        case store::Type::date:
          r.set_value(c, text::Date::from_text(typed).value_or(text::Date()));
          break;
        default:
          r.set_value(c, typed);
      }
    }
  });
}

// Only "0" counts as the own firm. Anything else, an empty box included, is turned into "1" in the
// box, and the buffer receives that with the next store_all().
void TicketForm::show_firm() {
  forms::Box* kind = boxes_["Text16"];
  bool own = kind->value().trimmed() == "0";
  if (!own) kind->set_value("1");
  firm_->setText(own ? "자사송장" : "타사송장");
}

void TicketForm::print() {
  if (!kit().op().ask("송장 인쇄 하시겠습니까?", "종료 확인", host::Icon::question)) return;
  // The box being typed into may not have been left yet, so the buffer is brought up to date
  // before it is read.
  store_all();
  store::Row b = buffer(session_).table().read(1);
  if (mode_ == TicketMode::corrected) {
    TicketBooks books = correction_books(session_);
    if (!ticket_at(books, session_.issue.so_pos))
      return kit().op().tell("고칠 송장을 찾을 수 없어 아무것도 저장하지 않았습니다.", "송장관리",
                             host::Icon::exclamation);
    // Without an order in return nothing is printed and the form stays open with its entries.
    auto order = write_back(books, session_.issue.so_pos, b, kit().op());
    if (!order) return;  // the schedule has said why
    dispo_.tot_yejung();
    // The order that received the ticket becomes the current one, and the main form shows it.
    session_.pick.recpos = *order;
    dispo_.show_order(*order);
    if (host_.written_back) host_.written_back();
    // `b` was read before the write-back; reading it again prints what the buffer holds now.
    b = buffer(session_).table().read(1);
  }
  auto preview = [](const report::Document& doc) { (new report::PreviewWindow(doc))->show(); };
  print_ticket_now(ticket_printing(session_, dispo_.shipped_today(), preview), Sheet::own, b,
                   session_.at(Area::ticket_settings).table().read(1));
  host_.report(std::string(b.get(song_prt::PRT) == 0 ? "자사" : "타사") + "송장 인쇄완료");
  // An arbitrary ticket's form stays open, ready for the next one.
  if (mode_ == TicketMode::corrected) close_form();
}

void TicketForm::close_form() { close(); }

void TicketForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return close_form();
  forms::Form::keyPressEvent(e);
}

TicketForm* open_ticket_form(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                             TicketMode mode, TicketFormHost host) {
  session.issue.arbitrary = mode == TicketMode::arbitrary;
  session.issue.corrected = mode == TicketMode::corrected;
  // Taken before `host` is moved from; it refers to the owner form itself, so it stays valid
  // afterwards.
  forms::Form& owner = host.owner;
  auto* form = new TicketForm(kit, session, dispo, pickers, mode, std::move(host));
  QRect over = owner.window()->geometry();
  // The size has to be settled before centring, which uses width and height. Over an owner of 1020
  // × 715 at 0,0 the centre is 509,357, so a form of 600 × 500 goes to 209,107.
  form->adjustSize();
  form->move(over.center() - QPoint(form->width() / 2, form->height() / 2));
  form->open_child(form, &owner);
  if (auto* first = form->box("Text2")) first->setFocus(Qt::OtherFocusReason);
  return form;
}

}  // namespace common
