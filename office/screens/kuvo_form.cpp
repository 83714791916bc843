#include "office/screens/kuvo_form.h"

#include "common/screens/ticket_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/model/hoching.h"
#include "common/rules/session.h"
#include "common/rules/totals.h"
#include "common/screens/exit_button.h"
#include "common/screens/maintenance.h"
#include "common/screens/pickers.h"
#include "common/screens/program.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/ticket_views.h"
#include "common/screens/trucks_panel.h"
#include "office/screens/entry_bar.h"
#include "office/screens/past_dates_form.h"
#include "office/screens/queue_view.h"
#include "office/screens/totals_box.h"
#include "platform/forms/clock_label.h"
#include "platform/forms/kit.h"
#include "platform/forms/place_words.h"
#include "platform/forms/table_window.h"

namespace office {
using model::Area;

KuvoForm::KuvoForm(forms::Kit& kit, common::Session& session, common::MainWindow& window)
    : forms::Form(kit, "dispo"), session_(session), window_(window) {
  pickers_ = common::make_pickers(kit, session, *this);
  load_day();
  build();
  wire();
  window.setCentralWidget(this);
  set_up();
}

KuvoForm::~KuvoForm() = default;

QWidget* KuvoForm::build_top() {
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel("레미콘 출하 현황", top);
  title->setObjectName("Label1");
  title->setStyleSheet("font-size: 15pt; font-weight: bold;");
  banner_ = new QLabel(top);
  banner_->setObjectName("Label12");
  banner_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(banner_, &QLabel::customContextMenuRequested, this, [this] {
    kit().gate().run([this] {
      if (banner_supplier_) return open_settings_table();
      other_screen_ = true;
      kit().op().tell(std::to_string(session_.ws.selected()), "", host::Icon::none);
      common::maintain_table(kit(), session_, this, [this] { other_screen_ = false; });
    });
  });
  auto* past = new QPushButton("지난일자 출하확인", top);
  past->setObjectName("Command2");
  connect(past, &QPushButton::clicked, this, [this] { kit().gate().run([this] { open_past_dates(); }); });
  past->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(past, &QWidget::customContextMenuRequested, this,
          [this] { kit().gate().run([this] { common::open_maintenance_editor(kit(), session_, *this); }); });
  QPushButton* quit_button = common::exit_button(top, "Command1", "출하관리 프로그램을 끝냄니다.");
  quit_button->setIconSize({18, 18});  // no taller than the button beside it: the lists keep their place
  quit_button->setMinimumHeight(0);
  connect(quit_button, &QPushButton::clicked, this,
          [this] { kit().gate().run([this] { quit("레미콘 출하 현황 프로그램 1.0\n종료하시겠습니까?"); }); });
  set_quit_button(quit_button);
  row->addWidget(title);
  row->addSpacing(16);
  row->addWidget(banner_, 1);
  row->addWidget(new forms::ClockLabel(clock_, top));
  row->addWidget(past);
  row->addWidget(quit_button);
  return top;
}

void KuvoForm::build() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(3);
  grid->addWidget(build_top(), 0, 0, 1, 2);
  for (int p = 1; p <= 2; ++p) {
    queues_[p - 1] = new QueueView(kit(), session_, p, this);
    grid->addWidget(queues_[p - 1], p, 0);
  }
  queues_[1]->setVisible(session_.config.two_plants());
  trucks_ = new common::TrucksPanel(kit(), session_, false, this);
  trucks_->setObjectName("Label10");
  grid->addWidget(trucks_, 1, 1, 2, 1);
  entry_bar_ = new EntryBar(session_.config.yyejung == "Y", this);
  grid->addWidget(entry_bar_, 3, 0, 1, 2);
  schedule_ = new common::ScheduleGrid(kit(), session_, modes_, *this, *pickers_, this);
  grid->addWidget(schedule_, 4, 0, 1, 2);
  totals_ = new TotalsBox(this);
  grid->addWidget(totals_, 5, 0, 1, 2);
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel("메세지", this));
  message_ = new QLineEdit(this);
  message_->setObjectName("Text5");
  message_->setReadOnly(true);
  message_->setFocusPolicy(Qt::NoFocus);
  line->addWidget(message_, 1);
  grid->addLayout(line, 6, 0, 1, 2);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 1);
  kit().message_line = [this](const QString& text) { message(text); };
}

void KuvoForm::wire() {
  auto& bar = *entry_bar_;
  auto gated = [this](const std::function<void()>& f) { return [this, f] { kit().gate().run(f); }; };
  bar.on_tomorrow = gated([this] {
    open_day(EntryDay{clock_.now().date.plus_days(1), false}, " --- 익일 예정 작업중--- ");
  });
  bar.on_today = gated([this] { open_day(EntryDay{clock_.now().date, true}, " --- 금일 예정 작업중--- "); });
  bar.on_end = gated([this] { end_entry(); });
  bar.on_step = [this](int days) {
    kit().gate().run([this, days] { open_day(entry_.step(days), nullptr); });
  };
  bar.on_delete = gated([this] { delete_checked(); });
  bar.on_restore = [this](bool on) { kit().gate().run([this, on] { restore(on); }); };
  common::open_views_from(kit(), session_, *this, *schedule_, *trucks_);
  trucks_->on_title_double_click = [this] {
    session_.pick.look_code.clear();
    session_.pick.head = common::PickRequest::Mode::manage;
    session_.pick.isediting = true;
    pickers_->open(common::Master::trucks);
  };
  auto timed = [this](void (KuvoForm::*work)(), const char* what) {
    return [this, work, what] {
      kit().gate().post([this, work] { (this->*work)(); }, {forms::screen_of(this), what});
    };
  };
  connect(&watch_timer_, &QTimer::timeout, this, timed(&KuvoForm::watch_tick, "2초마다 출하실 확인"));
  connect(&refresh_timer_, &QTimer::timeout, this, timed(&KuvoForm::refresh, "30초마다 현황 새로 읽기"));
}

void KuvoForm::set_up() {
  kit().gate().run([this] {
    auto& settings = session_.at(Area::ticket_settings);
    if (settings.table().count() > 0)
      totals_->show_shipper(QString::fromStdString(settings.table().read(1).get(hoching::SHIPPER)));
  });
  kit().gate().run([this] { tot_yejung(); });
  banner_->setText(supplier_line());
  schedule_->go_first(common::ScheduleGrid::trucks);
  watch_timer_.start(2000);
  refresh_timer_.start(30000);
}

PastDatesForm* KuvoForm::open_past_dates() {
  other_screen_ = true;
  auto* view = office::open_past_dates(kit(), session_, *this, *pickers_, clock_.now().date);
  view->on_close = [this] { other_screen_ = false; };
  view->open_free_ticket = [this](PastDatesForm& v) {
    common::open_ticket_form(
        kit(), session_, *this, *pickers_, common::TicketMode::arbitrary,
        {.owner = v, .report = [&v](const std::string& t) { v.message(QString::fromStdString(t)); }});
  };
  view->open_weighing = [this](PastDatesForm& v, int plant, text::Date day) {
    weighing_state_.working_day = day;
    weighing::open_tool(kit(), session_, clock_, weighing_state_, plant, &v);
  };
  view->weighing_day = [this] { return weighing_state_.working_day; };
  // The free ticket opens the ticket form (kuvo_song) over the view with 임의발행 set; the
  // weighing buttons open plant 1's or plant 2's weighing main screen (SUPER) on yesterday.
  view->offer_doors();
  return view;
}

void KuvoForm::tot_yejung() {
  session_.select(Area::schedule);  // the status screen works in the schedule between its steps
  totals_->show_totals(common::schedule_totals(session_.at(Area::schedule).rows()));
}

void KuvoForm::refresh_schedule() { schedule_->grid().refresh(); }

void KuvoForm::focus_schedule(int column) { schedule_->grid().go(schedule_->grid().current_recno(), column); }

void KuvoForm::message(const QString& text) { message_->setText(text); }

text::Decimal KuvoForm::shipped_today() const { return totals_->shipped(); }

void KuvoForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(e);
  kit().gate().run([this] { quit(" 종료하시겠습니까?"); });
}

void KuvoForm::quit(const char* question) {
  if (!kit().op().ask(question, "종료 확인", host::Icon::question)) return;
  session_.pick.look_code.clear();  // the main loop ends instead of starting the maintenance editor
  watch_timer_.stop();
  refresh_timer_.stop();
  QApplication::exit(0);
}

/// The office's own settings; what they change takes effect as far as the screen reloads it.
void KuvoForm::open_settings_table() {
  auto& etc = session_.ws.open(static_cast<int>(Area::editing), session_.local("MADBF\\etc.dbf"), "etc",
                               store::Mode::exclusive);
  other_screen_ = true;
  forms::open_table_window(kit(), this, etc, "etc", [this] {
    session_.ws.close(static_cast<int>(Area::editing));
    other_screen_ = false;
    kit().gate().run([this] {
      model::Config fresh = session_.config;
      model::read_settings(fresh, session_.local("MADBF\\etc.dbf"));
      std::string prt_use = session_.config.prt_use;  // the printer mode waits for the next start
      session_.config = fresh;
      session_.config.prt_use = prt_use;
    });
  });
}

}  // namespace office
