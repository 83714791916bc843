/*
 * Starts the station's day and ties its panels together. The constructor opens the day's tables,
 * builds the panels over them, connects the panels' hooks and then shows the first totals; each
 * stage uses what the one before it made. Afterwards control comes in through hooks, keys and a
 * two-second timer. Changes to the day's data end in tot_yejung(), which writes the export copies,
 * recomputes the totals and refreshes the schedule. The panels share the session's tables and pick
 * request, and the plants' state in state_.
 */
#include "station/screens/dispo_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>

#include "common/model/day_files.h"
#include "common/model/yejung.h"
#include "common/rules/day_tables.h"
#include "common/rules/session.h"
#include "common/rules/ticket_print.h"
#include "common/screens/maintenance.h"
#include "common/screens/pickers.h"
#include "common/screens/program.h"
#include "common/screens/report_form.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/ticket_views.h"
#include "common/screens/trucks_panel.h"
#include "common/screens/water_roster_form.h"
#include "platform/forms/clock_label.h"
#include "platform/forms/kit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/table_window.h"
#include "platform/host/clock.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"
#include "station/rules/booking_note.h"
#include "station/rules/export_copies.h"
#include "station/rules/panel_link.h"
#include "station/rules/reorder.h"
#include "station/rules/serial_log.h"
#include "station/rules/shipping.h"
#include "station/screens/after_paint.h"
#include "station/screens/controls_panel.h"
#include "station/screens/past_shipments_form.h"
#include "station/screens/queue_panel.h"
#include "station/screens/reply_probe.h"
#include "station/screens/settings_panel.h"
#include "station/screens/slot_lists.h"
#include "station/screens/totals_panel.h"

namespace station {
using model::Area;

DispoForm::DispoForm(forms::Kit& kit, common::Session& session, common::MainWindow& window)
    : forms::Form(kit, "dispo"), session_(session), window_(window) {
  setWindowTitle("레미콘 출하관리");
  // Made before build(), which hands *pickers_ to the schedule. The callback reads the selected
  // plant when a truck is chosen, not now, when no queue panel exists yet.
  pickers_ =
      common::make_pickers(kit, session, *this, [this](const std::string& cno, const std::string& name) {
        queue(state_.selected_plant).take_truck(cno, name);  // onto the load whose cell opened it
      });
  load_day();
  start_shipping();
  build();
  wire();
  window.setCentralWidget(this);
  set_up();
}

DispoForm::~DispoForm() = default;

// Runs the start-up work as a list of captioned steps, each inside its own run of the gate. The
// order counts: a day file is created before its table is opened, and the tickets step needs the
// schedule opened before it.
void DispoForm::load_day() {
  session_.day = host::SystemClock().now().date;
  struct Step {
    const char* caption;
    std::function<void()> work;
  };
  auto open = [this](Area a) { return [this, a] { session_.open(a); }; };
  auto first_record = [this](Area a, store::RecNo& mark) {
    // `mark` refers to a field of the session's pick request, so the record number noted after
    // opening outlives this function.
    return [this, a, &mark] {
      session_.open(a);
      mark = session_.at(a).recno();
    };
  };
  // Each day file its own step: a missing template fails one step, and the others go on.
  auto create = [this](model::DayFile kind) {
    return [this, kind] { model::create_day_file(session_.work, kind, session_.day); };
  };
  auto& pick = session_.pick;
  const Step steps[] = {
      {"1호기입력 초기화 작업중", open(Area::queue1)},
      {"2호기입력 초기화 작업중", open(Area::queue2)},
      {"예정 자료 초기화 작업중", create(model::DayFile::schedule)},
      {"금일 예정 자료 초기화 작업중", [this] { common::open_schedule(session_, session_.day); }},
      {"송장 자료 초기화 작업중", create(model::DayFile::tickets)},
      {"금일 송장 자료 초기화 작업중",
       [this] {
         session_.open(Area::tickets);
         // Takes both tables, so it waits until the tickets are open too; the schedule was opened
         // two steps earlier.
         settle_interrupted_booking(session_.work, session_.day, session_.at(Area::schedule).table(),
                                    session_.at(Area::tickets).table());
       }},
      {"물차 자료 초기화 작업중", create(model::DayFile::water_trips)},
      {"금일 물차 자료 초기화 작업중", open(Area::water_trips)},
      {"차량 자료 초기화 작업중", first_record(Area::trucks, pick.car_recno)},
      {"규격 자료 초기화 작업중", first_record(Area::mixes, pick.b_recno)},
      {"거래처 자료 초기화 작업중", first_record(Area::customers, pick.ger_recno)},
      {"현장 자료 초기화 작업중", first_record(Area::sites, pick.hyu_recno)},
      {"기초 자료 초기화 작업중", open(Area::ticket_settings)},
      {"골재 자료 초기화 작업중", open(Area::aggregates)},
      {"시멘트 자료 초기화 작업중", open(Area::cements)},
      {"1호기 송장인쇄 자료 초기화 작업중", open(Area::print_plant1)},
      {"2호기 송장인쇄 자료 초기화 작업중", open(Area::print_plant2)},
      {"임의 송장인쇄 자료 초기화 작업중",
       [this] {
         session_.open(Area::print_own);
         // The whole file is read into memory and then replaces the one in SODBF, so what an
         // earlier run left there is gone. Binary mode matters: text mode on Windows would change
         // line ends and could stop early at a control character.
         std::ifstream scratch(session_.local("SEDBF\\IM_SONG.DBF"), std::ios::binary);
         if (!scratch) throw text::Failure(text::Fault::file_missing, "파일이 없습니다: SEDBF\\IM_SONG.DBF");
         store::replace_file(session_.local("SODBF\\IM_SONG.DBF"),
                             std::string((std::istreambuf_iterator<char>(scratch)), {}));
       }},
  };
  for (const auto& step : steps) {
    window_.setWindowTitle(step.caption);
    kit().gate().run(step.work);  // a failure shows the error dialog; "예" goes on with the next step
  }
  // The steps wrote their captions on the main window, so its lasting title is set after the last
  // one.
  window_.setWindowTitle("레미콘 출하관리 시스템");
}

// Grid rows: 0 and 1 the queues with the trucks beside them, 2 the schedule, 3 the totals, 4 the
// settings, 5 the controls and slot lists, 6 the message line. The queue panels take *shipping_ by
// reference, so start_shipping() has to come first.
void DispoForm::build() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);
  bool two = session_.config.two_plants();
  for (int p = 1; p <= 2; ++p) {
    // The hooks name panels that are created further down, such as controls_ and status_. They
    // look the members up when called, so none may be fired before build() is done.
    QueueHooks hooks{.select = [this](int plant) { select(plant); },
                     .after_confirm =
                         [this, p] {
                           // After a confirmation the keyboard leaves plant 1's queue for the
                           // schedule, but plant 2's for its own input button.
                           if (p == 1) return focus_schedule(common::ScheduleGrid::no);
                           controls_->input_button(2)->setFocus(Qt::OtherFocusReason);
                         },
                     .key_chk = [this](forms::Key k) { return key_chk(k, false); },
                     .status = [this](const std::string& t) { status_->setText(QString::fromStdString(t)); },
                     .pick_truck = [this] { pickers_->open(common::Master::trucks); },
                     .tot_yejung = [this] { tot_yejung(); },
                     .number_entered = [this](int plant) { show_carried_pair(plant); },
                     .number_filled = [this] { carried_pair_->hide(); }};
    queues_[p - 1] =
        new QueuePanel(kit(), session_, state_, *shipping_, queue_plant(p), std::move(hooks), this);
    grid->addWidget(queues_[p - 1], p - 1, 0);
  }
  // With one plant the second panel exists but stays hidden, so loops over queues_ need no special
  // case.
  queues_[1]->setVisible(two);
  trucks_ = new common::TrucksPanel(kit(), session_, true, this);
  // Beside the queues shown, and no taller: with one plant the schedule has the room below.
  trucks_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  grid->addWidget(trucks_, 0, 1, two ? 2 : 1, 1);
  schedule_ = new common::ScheduleGrid(kit(), session_, state_, *this, *pickers_, this);
  grid->addWidget(schedule_, 2, 0, 1, 2);
  totals_ = new TotalsPanel(this);
  grid->addWidget(totals_, 3, 0, 1, 2);
  settings_ = new SettingsPanel(*this, session_.area(Area::ticket_settings), this);
  grid->addWidget(settings_, 4, 0, 1, 2);
  controls_ = new ControlsPanel(*this, two, this);
  grid->addWidget(controls_, 5, 0);
  lists_ = new SlotLists(*this, two, this);
  grid->addWidget(lists_, 5, 1, Qt::AlignTop);
  auto* line = new QHBoxLayout;
  auto* caption = new QLabel("메세지", this);
  message_ = new QLineEdit(this);
  message_->setObjectName("Text8");
  message_->setReadOnly(true);
  // Read-only and out of the focus order, so the line cannot take the keyboard from the operator's
  // work.
  message_->setFocusPolicy(Qt::NoFocus);
  auto* production = new QLabel("생산 메세지 : ", this);
  status_ = new QLabel(this);
  status_->setObjectName("Label27");
  status_->setMinimumWidth(200);
  auto* clock = new forms::ClockLabel(clock_, this);
  clock->setMinimumWidth(150);
  line->addWidget(caption);
  line->addWidget(message_, 1);
  line->addWidget(production);
  line->addWidget(status_);
  line->addWidget(clock);
  grid->addLayout(line, 6, 0, 1, 2);
  // Spare height goes to the schedule, spare width to the queues' column.
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(0, 1);
  // Placed by hand outside the grid and raised over the panels made so far, it hides them until
  // set_up() has filled in the day.
  cover_ = new QPushButton("즐거운 하루의 시작", this);
  cover_->setObjectName("Command5");
  cover_->setEnabled(false);
  cover_->setGeometry(0, 0, 1020, 600);
  cover_->raise();
  build_carried_pair();
  kit().message_line = [this](const QString& text) { message(text); };
}

// Runs after build(), as it sets hooks on the finished panels. Until then those hooks are empty.
void DispoForm::wire() {
  auto& c = *controls_;
  c.on_online = [this](int plant, bool online) {
    // Plants count from 1, the array from 0: plant 2 is panel[1].
    state_.panel[plant - 1].online = online;
    if (plant == 1) message(online ? "1호기 전송준비 성공!" : "1호기 ON_LINE OFF!");
    if (plant == 2 && online) message("2호기 전송준비 성공!");
  };
  c.on_input = [this](int plant) { plant_input(plant); };
  // Queues and schedule share key_chk(); the flag tells it where the key came from, true here and
  // false in the queues' hook.
  schedule_->dispatch = [this](forms::Key k, bool) { return key_chk(k, true); };
  c.on_print = [this](bool print) { session_.issue.print = print; };
  c.on_batch = [this](int batch) { state_.batch = batch; };
  c.on_quit = [this] { quit(host::Icon::question); };
  c.on_reports = [this] {
    // Takes both the clock's date and the day loaded at the start; the two differ once the program
    // has run past midnight.
    common::open_report_form(kit(), session_, *this,
                             common::station_reports(clock_.now().date, session_.day));
  };
  c.on_editing = [this](bool on) {
    // Set before lay_out(), because the grid was given state_ as its modes.
    state_.editing = on;
    if (on) message("예정 작업이 끝나면 예정작업을 다시눌러 주세요.(체크없어짐)");
    schedule_->lay_out();
    schedule_->grid().go_column(common::ScheduleGrid::no);
    schedule_->grid().setFocus();
    if (!on) message("예정 작업이 끝났습니다.");
  };
  c.on_restoring = [this](bool on) {
    state_.restoring = on;
    schedule_->set_restoring(on);
    // Rows brought back count again, so the copies and totals are made anew when the mode ends.
    if (!on) tot_yejung();
    auto& g = schedule_->grid();
    // With no source or no rows there is no first record to go to, and the keyboard is left where
    // it is.
    if (g.source() && !g.source()->empty()) {
      g.go(g.source()->recno(0), common::ScheduleGrid::no);
      // The box keeps the keyboard, and its place in the arrows' ring.
      controls_->restoring_box()->setFocus(Qt::OtherFocusReason);
    }
    // Said last: the box clears the message line when it takes the keyboard back.
    message(on ? "예정 복구 작업이 끝나면 예정복구를 다시눌러 주세요.(체크없어짐)"
               : "예정 복구 작업이 끝났습니다.");
  };
  c.on_reorder = [this](int how) {
    auto& g = schedule_->grid();
    store::RecNo at = g.current_recno();
    if (!at) return;  // the grid shows no row
    auto& table = session_.at(Area::schedule).table();
    // The grid's place is taken from the record number the move returns, not from `at`, since the
    // rows may have changed places. It is refreshed first, then sent there.
    store::RecNo moved = how == 0   ? move_to_bottom(table, at)
                         : how == 1 ? move_to_top(table, at)
                                    : completed_to_bottom(table, state_.restoring);
    session_.ws.hide_deleted = true;  // also in restore mode, whose marks stay shown
    g.refresh();
    g.go(moved, common::ScheduleGrid::no);
  };
  c.on_check_entered = [this] { message({}); };
  c.to_manual_list = [this] { lists_->manual()->setFocus(Qt::OtherFocusReason); };
  c.to_clearing_list = [this] { lists_->clearing()->setFocus(Qt::OtherFocusReason); };
  lists_->on_issue = [this](int plant, int slot) { issue_by_list(plant, slot); };
  lists_->on_clear = [this](int plant, int slot) { clear_by_list(plant, slot); };
  lists_->from_manual = [this](bool forward) {
    (forward ? controls_->restoring_box() : controls_->editing_box())->setFocus(Qt::OtherFocusReason);
  };
  lists_->from_clearing = [this] { focus_schedule(common::ScheduleGrid::no); };
  lists_->message = [this](const std::string& t) { message(QString::fromStdString(t)); };
  // Keeps the queue's current row and changes only the column.
  c.to_confirm_cell = [this] {
    queues_[0]->grid().go(queues_[0]->grid().current_recno(), QueuePanel::confirm);
  };
  // Two hooks share this name: the settings panel's opens the settings table, while the controls
  // panel's, next, opens the maintenance editor.
  settings_->on_maintenance = [this] { open_settings_table(); };
  c.on_maintenance = [this] { common::open_maintenance_editor(kit(), session_, *this); };
  settings_->on_batch_box_left = [this] { focus_schedule(common::ScheduleGrid::no); };
  c.on_corrections = [this] { open_corrections(); };
  c.on_arbitrary = [this] { open_arbitrary(); };
  c.on_water_trucks = [this] { common::open_water_roster(kit(), session_, *this, *pickers_); };
  c.on_past_days = [this] { open_past_shipments(kit(), session_, clock_, *this); };
  common::open_views_from(kit(), session_, *this, *schedule_, *trucks_);
  trucks_->on_title_double_click = [this] {
    // The pick request is shared by the whole session, so the mode is set at each opening;
    // otherwise the picker would find what its last user left, such as the mortar form's
    // choose_only.
    session_.pick.head = common::PickRequest::Mode::manage;
    session_.pick.isediting = false;
    pickers_->open(common::Master::trucks);
  };
}

void DispoForm::set_up() {
  for (auto* q : queues_) q->paint_selection();
  open_ports();
  // tot_yejung() throws when the copies cannot be written. The gate takes the failure, so the
  // start goes on to show the day.
  kit().gate().run([this] { tot_yejung(); });
  schedule_->grid().go(schedule_->grid().current_recno(), common::ScheduleGrid::no);
  kit().op().pause(0.1);
  cover_->hide();
  update();
  // Once the day shows: the first ticket is rehearsed before any truck waits for it.
  QTimer::singleShot(0, this, [this] { common::rehearse_tickets(session_); });
  connect(&follow_, &QTimer::timeout, this, [this] { kit().gate().post([this] { follow_office(); }); });
  // Every 2000 ms, and started last, when the panels are built and the first totals are shown.
  follow_.start(2000);
}

/// The office enters, changes and deletes today's orders: the schedule and its totals follow at
/// the refresh of the shared tables, though never under an operator typing in the schedule.
void DispoForm::follow_office() {
  // When the grid already matches the file the tick ends here, which spares rewriting the copies
  // and totals every two seconds. A change that arrives while a cell is being edited is picked up
  // by a later tick.
  if (!schedule_ || schedule_->grid().cell_edited() || !schedule_->behind_file()) return;
  tot_yejung();
}

// Reads the visible rows of the schedule, tickets and both queues, writes them out as copies, then
// updates the totals and the grid from the same rows. It can throw, but only after the screen is
// up to date, so callers here run it inside the gate.
void DispoForm::tot_yejung() {
  auto& schedule = session_.at(Area::schedule);
  auto& tickets = session_.at(Area::tickets);
  auto& queue1 = session_.at(Area::queue1);
  auto& queue2 = session_.at(Area::queue2);
  auto visible = schedule.rows();  // every copy leaves out the rows marked deleted
  ExportInput copies{{schedule.table().schema(), visible},
                     {tickets.table().schema(), tickets.rows()},
                     {queue1.table().schema(), queue1.rows()},
                     {queue2.table().schema(), queue2.rows()}};
  std::optional<text::Failure> failed;
  try {
    // The flag goes in as this copy's setting and comes back as the next one's. When writing
    // throws, the assignment does not happen and the next attempt uses the same setting again.
    state_.blank_export_row = write_export_copies(session_.local("imsi\\CHUL"), session_.day.stamp(), copies,
                                                  state_.blank_export_row);
  } catch (const text::Failure& f) {
    failed = f;  // the totals follow the day whatever became of its copies
  }
  totals_->show_totals(common::schedule_totals(visible), common::plant_totals(copies.tickets.rows));
  if (schedule_) {
    // Zero means the grid shows no row; then recpos keeps the last real position.
    store::RecNo at = schedule_->grid().current_recno();
    if (at) session_.pick.recpos = at;
    schedule_->grid().refresh();
  }
  // Thrown last, so that a failed copy is still reported although the totals and grid were brought
  // up to date.
  if (failed) throw *failed;
}

void DispoForm::refresh_schedule() { schedule_->grid().refresh(); }

// Stays on the current row and moves to `column`.
void DispoForm::focus_schedule(int column) {
  schedule_->grid().go(schedule_->grid().current_recno(), column);
}

// A text longer than the line shows from its start; the whole of it is the line's tooltip.
void DispoForm::message(const QString& text) {
  message_->setText(text);
  message_->setCursorPosition(0);
  message_->setToolTip(text);
}

// Comes from the totals panel, so it is as recent as the last tot_yejung().
text::Decimal DispoForm::shipped_today() const { return totals_->shipped(); }

// The way back from on_print: the session's setting was changed elsewhere and the switch follows
// it. show_print() does not call on_print, so this cannot loop.
void DispoForm::print_switch_changed() { controls_->show_print(session_.issue.print); }

void DispoForm::keyPressEvent(QKeyEvent* e) {
  // Keys other than Esc keep the form's usual handling.
  if (e->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(e);
  kit().gate().run([this] {
    if (!quit()) simulate_panel();  // "아니오" to Esc feeds a panel reply by hand
  });
}

// Returns whether the operator agreed, which keyPressEvent() uses to choose between ending and
// feeding a reply.
bool DispoForm::quit(host::Icon icon) {
  if (!kit().op().ask("레미콘 출하 관리 프로그램 1.0\n을 모두 종료하시겠습니까?", "종료 확인", icon))
    return false;
  session_.pick.look_code.clear();  // the main loop ends instead of starting the maintenance editor
  state_.panel[0].online = false;
  // Only asks the event loop to end; the code after it still runs, hence the plain return.
  QApplication::exit(0);
  return true;
}

void DispoForm::open_settings_table() {
  // The table takes the editing area for as long as its window is open, in exclusive mode, and the
  // callback below gives the area back.
  auto& etc = session_.ws.open(static_cast<int>(Area::editing), session_.local("MADBF\\etc.dbf"), "etc",
                               store::Mode::exclusive);
  forms::open_table_window(kit(), this, etc, "etc", [this] {
    // Closed before read_settings(), which opens the same file by its path; the exclusive hold has
    // to be gone by then.
    session_.ws.close(static_cast<int>(Area::editing));
    kit().gate().run([this] {
      // The file is read into a copy. If reading throws, the running configuration is untouched,
      // and on success just prt_use is carried over.
      model::Config fresh = session_.config;  // only the printer mode takes effect before the next start
      model::read_settings(fresh, session_.local("MADBF\\etc.dbf"));
      session_.config.prt_use = fresh.prt_use;
    });
  });
}

}  // namespace station
