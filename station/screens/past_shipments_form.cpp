/*
 * Builds the viewer's window and drives it from one loaded day. Leaving the date box leads to
 * enter_date(), which checks the date, and then to load(), which refills the schedule copy,
 * gathers the month, lists the tickets and sets the totals. The ticket grid, the month's figures
 * and the production boxes share one result, ticket_rows_; list() and gather_month() take the
 * source off the grid while they replace it. The callbacks of the schedule and of the driver panel
 * read the day from loaded_ and do nothing while it is empty.
 */
#include "station/screens/past_shipments_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/model/songjang.h"
#include "common/rules/session.h"
#include "common/screens/amber_list.h"
#include "common/screens/main_form.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "platform/report/picture.h"
#include "platform/store/order.h"
#include "station/rules/driver_stats.h"
#include "station/rules/past_shipments.h"
#include "station/screens/driver_stats_panel.h"
#include "station/screens/past_layouts.h"
#include "station/screens/past_schedule_grid.h"

namespace station {
using text::Date;

namespace {

// The returned function holds the session by reference, so the session must outlive the form that
// keeps the function in at_.
common::DayFileAt own_day_files(const common::Session& s) {
  return [&s](model::DayFile kind, Date day) {
    return s.local(std::string(model::day_folder(kind)) + "\\" + model::day_file_name(kind, day));
  };
}

QString shown(const text::Decimal& value, const char* mask) {
  return QString::fromStdString(report::format(value, mask));
}

}  // namespace

PastShipmentsForm::PastShipmentsForm(forms::Kit& kit, common::Session& session, const host::Clock& clock)
    : forms::Form(kit, "o_chul1"),
      session_(session),
      clock_(clock),
      at_(own_day_files(session)),
      schedule_copy_(blank_schedule()),
      ticket_rows_(viewer_ticket_fields(), "IM_SONG1") {
  // Closing the form also deletes it, so a pointer from open_past_shipments() must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("지난 출하");
  // The bar comes first because it creates the total boxes: list(), called further down in this
  // constructor, ends by writing to them.
  QWidget* bar = top_bar();
  schedule_ = new PastScheduleGrid(kit, schedule_copy_, session.config.company != 0, this);
  // The mode picks both the rows and the columns: order_trucks gets the short truck layout, any
  // other value the full ticket layout.
  schedule_->on_row = [this](int code, int mode) {
    if (auto d = loaded_) {
      auto m = static_cast<ViewMode>(mode);
      list(tickets_for(*d, at_, mode, code),
           m == ViewMode::order_trucks ? order_trucks_layout() : tickets_layout(), false);
    }
  };
  schedule_->on_order = [this](int code) {
    if (auto d = loaded_) list(order_tickets(*d, at_, code), tickets_layout(), false);
  };
  ticket_frame_ = new QFrame(this);
  ticket_frame_->setObjectName("Container4");
  ticket_frame_->setFrameShape(QFrame::Box);
  ticket_frame_->setAutoFillBackground(true);
  ticket_source_ = std::make_unique<forms::ResultSource>(ticket_rows_);
  tickets_ = new forms::Grid(kit.gate(), ticket_frame_);
  tickets_->setObjectName("Grid1");
  tickets_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  tickets_->verticalHeader()->hide();
  tickets_->verticalHeader()->setDefaultSectionSize(21);
  tickets_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  common::paint_amber_blue(*tickets_, [this] { return ticket_mark_; });
  auto* in_frame = new QVBoxLayout(ticket_frame_);
  in_frame->setContentsMargins(3, 3, 3, 3);
  in_frame->addWidget(tickets_);
  // An empty result sent the same way as a real one gives the grid its columns before any day is
  // loaded.
  list(store::Result(viewer_ticket_fields(), "IM_SONG1"), tickets_layout(), false);
  // The panel can be dragged, so it stays out of the layout. This empty widget takes its share of
  // the height instead, by the stretch factors 3, 3 and 2 below, and place_panel() copies its
  // geometry.
  panel_place_ = new QWidget(this);
  panel_place_->setMinimumHeight(150);
  panel_ = new DriverStatsPanel(kit, this);
  panel_->on_gather = [this] { gather_month(); };
  panel_->on_truck = [this](const std::string& cno) {
    if (auto d = loaded_) list(truck_tickets(*d, at_, cno), truck_tickets_layout(), true);
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 4, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(bar);
  layout->addWidget(schedule_, 3);
  layout->addWidget(ticket_frame_, 3);
  layout->addWidget(panel_place_, 2);
  show_totals();
  QRect room = screen()->availableGeometry();
  // A screen with 1366 by 728 available gives a form of 1366 by 668; one with 1920 by 1040 gives
  // the full 1600 by 940.
  resize(std::min(1600, room.width()), std::min(940, room.height() - 60));
}

PastShipmentsForm::~PastShipmentsForm() {
  // The grids outlive the rows they show, which are this form's own: they let go of them first.
  schedule_->grid().set_source(nullptr);
  tickets_->set_source(nullptr);
}

// The name is also the key by which the totals find the box, so the names given in top_bar() and
// those in show_totals() and show_plant_totals() must change together: looking up an unknown key
// in the map yields a null pointer.
QLineEdit* PastShipmentsForm::display(const char* name, int width) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setFixedWidth(width);
  boxes_[name] = box;
  return box;
}

QWidget* PastShipmentsForm::top_bar() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(4, 0, 0, 0);
  rows->setSpacing(3);
  auto *first = new QHBoxLayout, *second = new QHBoxLayout;
  rows->addLayout(first);
  rows->addLayout(second);
  date_ = new forms::Box(bar);
  date_->setObjectName("Text6");
  date_->set_format("9999.99.99", false);
  // Yesterday by the host's clock, a day enter_date() accepts; it would refuse today.
  date_->set_value(QString::fromStdString(clock_.now().date.plus_days(-1).text()));
  date_->setFixedWidth(110);
  // The day loads once the keyboard has come where the operator sent it, so that the schedule
  // knows whether its cursor is the one that landed.
  on_leave(date_, [this](forms::Key) {
    // With the form as its context the timer drops the call if the form is deleted first; the
    // visibility test covers a form that is closed but still exists.
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) kit().gate().run([this] { enter_date(); });  // not when it was left for 감 추 기
    });
  });
  connect(date_, &forms::Box::key, this, [this](QKeyEvent* e) {
    forms::Key k = forms::key_of(*e);
    if (k != forms::Key::esc && k != forms::Key::enter && k != forms::Key::tab) return;
    e->accept();
    // Each of these keys leaves the date box. Enter and Tab load the day just by moving the focus,
    // through the on_leave handler above; after Esc that handler finds the form hidden and reads
    // nothing.
    if (k == forms::Key::esc)
      close();
    else
      schedule_->grid().setFocus(Qt::TabFocusReason);  // the day goes on in its schedule
  });
  first->addWidget(new QLabel("읽어올 날자", bar));
  first->addWidget(date_);
  first->addSpacing(24);
  auto pair = [&](QHBoxLayout* row, const char* caption, const char* name, bool m3) {
    row->addWidget(new QLabel(caption, bar));
    row->addWidget(display(name, m3 ? 76 : 50));
    if (m3) row->addWidget(new QLabel("m3", bar));
    row->addSpacing(10);
  };
  pair(first, "예정", "Text1", true);
  pair(first, "출하", "Text2", true);
  pair(first, "잔량", "Text3", true);
  pair(first, "차", "Text4", false);
  first->addStretch(1);
  auto* quit = new QPushButton("감 추 기", bar);
  quit->setObjectName("Command1");
  connect(quit, &QPushButton::clicked, this, [this] { close(); });
  set_quit_button(quit);
  first->addWidget(quit);
  auto* production = new QLabel("생산", bar);
  QFont bold = production->font();
  bold.setBold(true);
  production->setFont(bold);
  second->addSpacing(4);
  second->addWidget(production);
  second->addSpacing(10);
  pair(second, "출하1", "Text5", true);
  pair(second, "차1", "Text16", false);
  pair(second, "출하2", "Text30", true);
  pair(second, "차2", "Text31", false);
  pair(second, "합계", "Text7", true);
  pair(second, "합계", "Text8", false);
  second->addStretch(1);
  return bar;
}

// The count must be at least 1, since column 0 gets the header click without a check. Entering a
// cell moves the amber mark to its row.
std::vector<forms::Column> PastShipmentsForm::ticket_handlers(std::size_t count) {
  std::vector<forms::Column> cols(count);
  for (std::size_t i = 0; i < count; ++i)
    cols[i].on_enter = [this, i] {
      ticket_mark_ = tickets_->current_recno();
      tickets_->viewport()->update();
      // The driver panel is raised when it is placed and can be dragged over the list; entering a
      // ticket brings the list back on top.
      ticket_frame_->raise();
      // The cursor goes back to the first column once the current move is done. Column 0 is
      // excepted, so that the move back does not queue another.
      if (i != 0) QTimer::singleShot(0, tickets_, [this] { tickets_->go_column(0); });
    };
  cols[0].on_header_click = [this] { sort_tickets(); };
  return cols;
}

// The rows come by value, so load() can move ticket_rows_ itself in: it is emptied into the
// parameter and filled again from it. The production boxes are recounted at the end and so cover
// just the rows listed.
void PastShipmentsForm::list(store::Result rows, const GridLayout& layout, bool first_row) {
  tickets_->set_source(nullptr);  // it lets go of the rows it showed before they are replaced
  ticket_rows_ = std::move(rows);
  build_grid(*tickets_, layout, ticket_handlers(layout.columns.size()));
  tickets_->set_source(ticket_source_.get());
  const auto& all = ticket_rows_.rows();
  // One truck's tickets open on their first row, the other lists on their last. An empty list gets
  // mark 0 and no cursor.
  ticket_mark_ = all.empty() ? 0 : (first_row ? all.front() : all.back()).recno();
  if (ticket_mark_) tickets_->place(ticket_mark_, 0);
  tickets_->viewport()->update();
  show_plant_totals();
}

void PastShipmentsForm::sort_tickets() {
  store::RecNo at = tickets_->current_recno();
  // Sorting renumbers the records, so the current ticket is remembered by its content and looked
  // up again afterwards. Among rows with identical bytes the first one is taken.
  std::string key_of_current = at ? ticket_rows_.rows().at(at - 1).bytes() : std::string();
  // The date leads because the list can span a month: ticket 12 of the 3rd comes before ticket 1
  // of the 4th.
  auto key = store::key::joined({store::key::date("DATE"), store::key::number("CONO")});
  ticket_rows_.reorder(store::Order(ticket_rows_.rows(), key));
  common::mark_sorted(*tickets_, {0}, 0);
  tickets_->refresh();
  for (const auto& r : ticket_rows_.rows())
    if (at && r.bytes() == key_of_current) {
      ticket_mark_ = r.recno();
      tickets_->go(r.recno(), 0);
      break;
    }
}

void PastShipmentsForm::enter_date() {
  auto chosen = Date::from_text(date_->value().toStdString());
  if (!chosen) return kit().op().tell("날짜를 확인하세요.", "날짜 확인", host::Icon::stop);
  if (*chosen == clock_.now().date)
    return kit().op().tell("금일작업은 안됩니다", "날짜 확인", host::Icon::stop);
  load(*chosen);
}

void PastShipmentsForm::load(Date day) {
  schedule_copy_ = schedule_copy(day, at_);
  // Set before gather_month(), which takes its day from here.
  loaded_ = day;
  gather_month();
  // Gathering has left the month's rows in ticket_rows_. Listing them again restores the full
  // ticket columns, which another view may have replaced, and sets the cursor, the mark and the
  // production boxes.
  list(std::move(ticket_rows_), tickets_layout(), false);
  show_totals();
  // Last: when the date box was left for the schedule, the cursor lands on its last row there,
  // and the list follows that row.
  schedule_->set_up();
}

// Besides feeding the driver figures, this replaces the rows of the ticket grid with the month's;
// before the first load it does nothing.
void PastShipmentsForm::gather_month() {
  auto d = loaded_;
  if (!d) return;
  store::Result month = month_rows(*d, at_);
  tickets_->set_source(nullptr);
  ticket_rows_ = std::move(month);
  tickets_->set_source(ticket_source_.get());
  panel_->show_stats(driver_stats(ticket_rows_.rows(), *d));
}

void PastShipmentsForm::show_totals() {
  common::ScheduleTotals s = common::schedule_totals(schedule_copy_.rows());
  boxes_["Text1"]->setText(shown(s.scheduled, "9999.99"));
  boxes_["Text2"]->setText(shown(s.shipped, "9999.99"));
  boxes_["Text3"]->setText(shown(s.remaining(), "9999.99"));
  boxes_["Text4"]->setText(shown(s.loads, "9999"));
  show_plant_totals();
}

void PastShipmentsForm::show_plant_totals() {
  // Index 0 fills the boxes of the first plant and index 1 those of the second. The last pair is
  // added up here: 120.50 and 80.00 show as 200.50.
  common::PlantTotals t = plant_totals(ticket_rows_.rows());
  // A month gathered at a busy plant runs past 9999.99 m³: these boxes take a place more.
  boxes_["Text5"]->setText(shown(t.shipped[0], "99999.99"));
  boxes_["Text16"]->setText(shown(t.trips[0], "99999"));
  boxes_["Text30"]->setText(shown(t.shipped[1], "99999.99"));
  boxes_["Text31"]->setText(shown(t.trips[1], "99999"));
  boxes_["Text7"]->setText(shown(t.shipped[0] + t.shipped[1], "99999.99"));
  boxes_["Text8"]->setText(shown(t.trips[0] + t.trips[1], "99999"));
}

// A panel put at (2, 700) and now found at (300, 400) has been dragged, and later resizes leave it
// alone. Before the first placing placed_at_ is empty, so that call always goes through.
void PastShipmentsForm::place_panel() {
  if (placed_at_ && panel_->pos() != *placed_at_) return;  // dragged: it stays where it was put
  QRect room = panel_place_->geometry();
  panel_->setGeometry(room.x(), room.y(), std::min(room.width(), panel_->sizeHint().width()), room.height());
  // Read back from the panel, so that the next comparison is with the position it really got.
  placed_at_ = panel_->pos();
  panel_->raise();
}

void PastShipmentsForm::resizeEvent(QResizeEvent* e) {
  forms::Form::resizeEvent(e);
  place_panel();
}

void PastShipmentsForm::showEvent(QShowEvent* e) {
  forms::Form::showEvent(e);
  // Put off until the pending show is done, so that the layout has given the placeholder its
  // geometry.
  QTimer::singleShot(0, this, [this] { place_panel(); });
}

PastShipmentsForm* open_past_shipments(forms::Kit& kit, common::Session& session, const host::Clock& clock,
                                       common::MainForm& dispo) {
  auto* form = new PastShipmentsForm(kit, session, clock);
  QRect over = dispo.form().window()->geometry();
  // Centres the form on the main window: a centre at (960, 520) and a form of 1600 by 940 put its
  // corner at (160, 50).
  form->move(over.center() - QPoint(form->width() / 2, form->height() / 2));
  form->open_child(form, &dispo.form());
  // No day is read on opening; the first one loads when the operator leaves this box.
  form->date_box().setFocus(Qt::OtherFocusReason);
  return form;
}

}  // namespace station
