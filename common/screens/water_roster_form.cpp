/*
 * Lets the operator look through and edit the day's water-truck trips, search them by number or
 * driver, and add, delete or register trucks. The grid reads the session's water-trip cursor
 * directly, so the searches, sorts and edits here work on that cursor and then refresh the grid.
 * The cursor move comes after the refresh, through go(), which also keeps current_, the row the
 * painting highlights. Registering a truck runs through the picker and a later confirmation.
 */
#include "common/screens/water_roster_form.h"

#include <fmt/format.h>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/model/wator.h"
#include "common/model/work_area.h"
#include "common/rules/session.h"
#include "common/rules/water_roster.h"
#include "common/screens/amber_list.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"
#include "platform/forms/passing_message.h"

namespace common {
using forms::Key;

namespace {
// Everything in this form reaches the roster through here, so the grid, the searches and the edits
// share one cursor and its order.
store::Cursor& roster(Session& s) { return s.at(model::Area::water_trips); }
}  // namespace

WaterRosterForm::WaterRosterForm(forms::Kit& kit, Session& session, Pickers& pickers)
    : forms::Form(kit, "o_chul"), session_(session), pickers_(pickers) {
  // The form deletes itself on closing, so it must be made with new, as open_water_roster does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("물차 확인 및 입력");
  auto* today = new QLineEdit(QString::fromStdString(session.day.text()), this);
  today->setObjectName("Text3");
  today->setReadOnly(true);
  today->setFocusPolicy(Qt::NoFocus);
  today->setFixedWidth(100);
  auto* title = new QLabel("차량별 물차", this);
  title->setObjectName("Label1");
  QFont big = title->font();
  big.setPixelSize(18);
  big.setBold(true);
  title->setFont(big);
  // This source holds on to the cursor itself and not a copy, so the session must outlive the
  // form.
  source_ = std::make_unique<forms::CursorSource>(roster(session));
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid1");
  grid_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->set_columns(columns());
  grid_->set_source(source_.get());
  grid_->show_delete_marks(true);
  paint_amber_blue(*grid_, [this] { return current_; });
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("오늘은", this));
  top->addWidget(today);
  top->addStretch(1);
  top->addWidget(title);
  top->addStretch(2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addWidget(search_row());
  layout->addWidget(buttons());
  resize(460, 520);
}

WaterRosterForm::~WaterRosterForm() = default;

std::vector<forms::Column> WaterRosterForm::columns() {
  std::vector<forms::Column> cols = {{.caption = "코드", .field = "CNO", .mask = "9999", .width = 60},
                                     {.caption = "운전자", .field = "NAME", .mask = "XXXXXXXX", .width = 110},
                                     {.caption = "회전수", .field = "WA_NUGE1", .mask = "9999", .width = 60},
                                     {.caption = "구분", .field = "CHECK", .width = 120}};
  // Entering any column moves the highlight, and the full repaint clears it from the row just
  // left.
  for (auto& c : cols)
    c.on_enter = [this] {
      current_ = grid_->current_recno();
      grid_->viewport()->update();
    };
  cols[0].tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요";
  cols[0].on_right_click = [this] { add_row(); };
  // Returning true marks the key as dealt with; false leaves it to the grid. These keys work in
  // the number column alone.
  cols[0].on_key = [this](Key k) {
    switch (k) {
      case Key::ins:
        add_row();
        return true;
      case Key::f3:
        number_->setFocus(Qt::OtherFocusReason);
        return true;
      case Key::f4:
        name_->setFocus(Qt::OtherFocusReason);
        return true;
      case Key::del:
        delete_row("자료를 지움니까?");
        return true;
      default:
        return false;
    }
  };
  // Just the number and the driver can be sorted by; the other two headers have no handler.
  cols[0].on_header_click = [this] { sort(0); };
  cols[1].on_header_click = [this] { sort(1); };
  return cols;
}

QWidget* WaterRosterForm::search_row() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  number_ = new forms::Box(row);
  number_->setObjectName("Text1");
  number_->set_format("9999", false);
  number_->set_value("");
  number_->setToolTip("찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!");
  number_->setFixedWidth(70);
  // The search runs when the box is left. The number column is marked as the sorted one whether or
  // not a truck is found, and a miss skips the move to a row.
  on_leave(number_, [this](Key) {
    auto at = find_truck(roster(session_), number_->value().toStdString());
    mark_sorted(*grid_, {0, 1}, 0);
    grid_->refresh();
    if (at) go(*at);
  });
  name_ = new forms::Box(row);
  name_->setObjectName("Text2");
  name_->set_value("");
  name_->setFixedWidth(110);
  // Unlike the number box, this one searches on Enter alone, so passing through it with Tab leaves
  // the roster's order as it is.
  connect(name_, &forms::Box::key, this, [this](QKeyEvent* e) {
    if (forms::key_of(*e) != Key::enter) return;
    e->accept();
    kit().gate().run([this] {
      auto at = find_driver(roster(session_), name_->value().toStdString());
      mark_sorted(*grid_, {0, 1}, 1);
      grid_->refresh();
      // Stays in the driver column, which is the one searched.
      if (at) go(*at, 1);
    });
  });
  layout->addWidget(new QLabel("찾는번호", row));
  layout->addWidget(number_);
  layout->addWidget(new QLabel("찾는이름", row));
  layout->addWidget(name_);
  layout->addStretch(1);
  return row;
}

QWidget* WaterRosterForm::buttons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Makes a button whose work runs through the gate, as the search by name does. The button is
  // returned so that the last one can be named as the form's quit button.
  auto button = [&](const char* name, const char* caption, std::function<void()> work) {
    auto* b = new QPushButton(caption, row);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, work = std::move(work)] { kit().gate().run(work); });
    layout->addWidget(b);
    return b;
  };
  button("Command1", "차 등록", [this] { register_truck(); });
  button("Command2", "추가", [this] { add_row(); });
  button("Command3", "삭제", [this] {
    // The row is read first so that the question can name the truck and driver; delete_row then
    // acts on the grid's current row, which is the same one.
    auto row = grid_->current_row();
    if (!row) return;
    delete_row(fmt::format("차번호:{} 운전자:{}\n\n자료를 정말로 지움니까?", row->get(wator::CNO),
                           row->get(wator::NAME)));
  });
  set_quit_button(button("Command4", "감추기", [this] { close(); }));
  return row;
}

// current_ is set before the grid moves, so a repaint during the move already colours the new row.
void WaterRosterForm::go(store::RecNo recno, int column) {
  current_ = recno;
  grid_->go(recno, column);
}

void WaterRosterForm::sort(int column) {
  // The record number belongs to the table and not to the position on screen, so after sorting it
  // still leads back to the same truck, in the column the cursor was in.
  store::RecNo at = grid_->current_recno();
  (column == 0 ? order_by_truck : order_by_driver)(roster(session_));
  mark_sorted(*grid_, {0, 1}, column);
  grid_->refresh();
  if (at) go(at, grid_->current_column());
}

void WaterRosterForm::add_row() {
  store::RecNo added = add_blank(roster(session_), session_.day);
  // The grid has to learn of the new row before go() can move to it.
  grid_->refresh();
  go(added);
}

void WaterRosterForm::delete_row(const std::string& question) {
  store::RecNo at = grid_->current_recno();
  // Without a current row the question is not even asked, and any answer but yes changes nothing.
  if (!at || !kit().op().ask(question, "삭제", host::Icon::stop)) return;
  // The record is marked as deleted and stays in the table, so the other record numbers do not
  // shift.
  roster(session_).table().set_deleted(at, true);
  grid_->refresh();
  // Goes to the first row in the present order, unless the list has none.
  if (!source_->rows().empty()) go(source_->rows().front().recno());
}

void WaterRosterForm::register_truck() {
  // Here the picker is opened to manage trucks, where the ticket form's lookups ask it just for a
  // choice.
  session_.pick.head = PickRequest::Mode::manage;
  session_.pick.isediting = false;
  pickers_.pick_truck(this, [this](const std::string& picked) {
    if (picked.empty()) return;  // left with Esc: nothing to register
    // The picker hands its choice over while it is still on screen: the question waits until it
    // has gone.
    QTimer::singleShot(0, this,
                       [this, picked] { kit().gate().run([this, picked] { confirm_truck(picked); }); });
  });
}

// Asks before writing. A no leaves the roster untouched, and a truck the roster refuses ends in a
// brief message with the cursor where it was.
void WaterRosterForm::confirm_truck(const std::string& picked) {
  RosterTruck truck = roster_truck(picked);
  std::string question = fmt::format("차번호:{} 운전자:{}\n\n등록 하시겠슴니까?", truck.cno, truck.name);
  if (!kit().op().ask(question, "차량등록", host::Icon::question)) return;
  // The namespace is spelled out because the member function of the same name would otherwise hide
  // the one that writes to the roster.
  if (!common::register_truck(roster(session_), truck, session_.day))
    return forms::show_passing(this, "이미 존재함니다.", 1.0);
  grid_->refresh();
  go(roster(session_).table().count());  // the row just appended
}

WaterRosterForm* open_water_roster(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                                   bool disables) {
  auto* form = new WaterRosterForm(kit, session, pickers);
  QRect over = dispo.form().window()->geometry();
  form->move(over.center() - QPoint(form->width() / 2, form->height() / 2));
  // The main form is handed over just when it is to be disabled; a null pointer leaves it usable
  // beside the roster.
  form->open_child(form, disables ? &dispo.form() : nullptr);
  const forms::GridSource& rows = *form->grid().source();
  // Starts on the first row in the source's order, whose record number need not be 1.
  if (!rows.empty()) form->grid().go(rows.recno(0), 0);
  return form;
}

}  // namespace common
