#include "weighing/screens/import_form.h"

#include <fmt/format.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/forms/input_watch.h"
#include "weighing/rules/import_places.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/panel_log.h"
#include "weighing/rules/plant_tables.h"
#include "weighing/rules/ticket_import.h"
#include "weighing/screens/browse_window.h"
#include "weighing/screens/fit_columns.h"
#include "weighing/screens/window_screens.h"

namespace weighing {
using forms::Key;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string bytes_line(const char* head, std::uintmax_t n) { return fmt::format("{}{:>10}바이트", head, n); }

QLineEdit* line(QWidget* parent, const char* name, int width = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  if (width) box->setFixedWidth(width);
  return box;
}

store::KeyFn staged_order(bool by_designation) {
  namespace key = store::key;
  return by_designation ? key::joined({key::text("BHAP"), key::text("BCODE"), key::text("TIME")})
                        : key::joined({key::text("TIME"), key::text("BHAP"), key::text("BCODE")});
}

}  // namespace

ImportForm::ImportForm(ToolContext& cx, text::Date shown) : forms::Form(cx.kit, "read_day"), cx_(cx) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("read_day");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#read_day { border: 2px solid #446; }");
  const store::Table& staged =
      open_staging(cx.session.ws, cx.places, cx.variant);  // a staging not taken over is dropped
  cx.write_index(staged, "sa_IDX", text_key(*staged.schema(), {"TIME", "BHAP", "BCODE"}));
  cx.write_index(staged, "sb_IDX", text_key(*staged.schema(), {"BHAP", "BCODE", "TIME"}));
  store::Cursor& suppan = cx.at(Area::suppan);
  suppan.set_order(staged_order(false));
  source_ = std::make_unique<forms::CursorSource>(suppan);
  grid_ = new forms::Grid(kit().gate(), this);
  grid_->setObjectName("Grid1");
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->set_columns(
      {{.caption = "NO", .field = "NO", .mask = "9999", .width = 50},
       {.caption = "시간", .field = "TIME", .mask = "9999", .width = 56},
       {.caption = "코드", .field = "BCODE", .mask = "9-9999", .shows_stored = true, .width = 70},
       {.caption = "규격", .field = "BHAP", .mask = "99-999-99", .width = 100},
       {.caption = "출하량", .field = "LUBE", .mask = "99.99", .width = 64},
       {.caption = "차번", .field = "CNO", .mask = "9999", .width = 56}});
  grid_->column(0).on_key = [this](Key k) {
    if (k != Key::ctrl_p) return false;
    show_widths();
    return true;
  };
  grid_->set_source(source_.get());
  fit_columns(*grid_, 1.0);

  label_ = new QLabel(QString("%1 호기 자료").arg(cx.variant.plant), this);
  label_->setObjectName("Label1");
  label_->setStyleSheet("font-size: 15pt; font-weight: bold;");
  date_ = new forms::Box(this);
  date_->setObjectName("Text1");
  date_->set_format("9999.99.99", false);
  date_->set_value(q(shown.text()));
  date_->setFixedWidth(100);
  connect(date_, &forms::Box::key, this, [this](QKeyEvent* e) {
    if (forms::key_of(*e) != Key::esc) return;
    e->accept();
    kit().gate().run([this] { close(); });
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  auto* top = new QHBoxLayout;
  top->addWidget(label_);
  top->addStretch(1);
  top->addWidget(new QLabel("읽어올 날자", this));
  top->addWidget(date_);
  layout->addLayout(top);
  layout->addWidget(readings());
  layout->addWidget(grid_, 1);
  layout->addWidget(lines());
  resize(560, 600);
  date_->setFocus();
}

ImportForm::~ImportForm() = default;

QWidget* ImportForm::readings() {
  auto* panel = new QWidget(this);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  auto* tickets = new QRadioButton("자료 읽어오기", panel);
  tickets->setObjectName("Option1");
  tickets->setChecked(true);
  auto* log = new QRadioButton("자료 읽어오기", panel);
  log->setObjectName("Option2");
  connect(tickets, &QRadioButton::clicked, this, [this] { kit().gate().run([this] { read_tickets(); }); });
  connect(log, &QRadioButton::clicked, this, [this] { kit().gate().run([this] { read_panel_log(); }); });
  g->addWidget(new QLabel("송  장   자  료", panel), 0, 0);
  g->addWidget(tickets, 0, 1);
  g->addWidget(new QLabel("생  산   자  료", panel), 1, 0);
  g->addWidget(log, 1, 1);
  auto* add = new QPushButton("자료추가", panel);
  add->setObjectName("Command1");
  connect(add, &QPushButton::clicked, this, [this] { kit().gate().run([this] { add_row(); }); });
  order_ = new QPushButton(" 규격별로 정리 ", panel);
  order_->setObjectName("Command2");
  connect(order_, &QPushButton::clicked, this, [this] { kit().gate().run([this] { toggle_order(); }); });
  auto* quit = new QPushButton(panel);
  quit->setObjectName("Command6");
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("출하관리 프로그램을 끝냄니다.");
  connect(quit, &QPushButton::clicked, this, [this] { close(); });
  set_quit_button(quit);
  g->addWidget(add, 0, 3);
  g->addWidget(order_, 1, 3);
  g->addWidget(quit, 0, 4, 2, 1);
  g->setColumnStretch(2, 1);
  return panel;
}

QWidget* ImportForm::lines() {
  auto* panel = new QWidget(this);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  total_ = line(panel, "Text2", 90);
  total_->setAlignment(Qt::AlignRight);
  total_->setText("0.00");
  status_ = line(panel, "Text3");
  status_->setText(q(bytes_line(" 총  :", 0)));
  progress_ = line(panel, "Text4");
  progress_->setText(q(bytes_line("현재 :", 0)));
  // The byte counts stand right-aligned in ten places, which only a fixed-pitch font keeps still.
  for (auto* l : {status_, progress_}) l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  read_ = new QLabel("읽 은 총 량", panel);
  read_->setObjectName("Label2");
  g->addWidget(read_, 0, 0);
  g->addWidget(total_, 0, 1);
  g->addWidget(status_, 1, 0, 1, 3);
  g->addWidget(progress_, 2, 0, 1, 3);
  g->setColumnStretch(2, 1);
  return panel;
}

std::optional<text::Date> ImportForm::day() {
  auto d = text::Date::from_text(date_->value().toStdString());
  if (!d) kit().op().tell("날자를 확인하십시오.", "작업일자 확인", host::Icon::stop);
  return d;
}

void ImportForm::read_tickets() {
  auto d = day();
  if (!d) return;
  cx_.state.working_day = *d;
  auto at = import_places(cx_.places, cx_.session.config, *d);
  Firms firms{cx_.first_firm,
              cx_.session.config.company == 1 ? std::optional(cx_.second_firm) : std::nullopt};
  TicketImport done =
      import_tickets(at, cx_.at(Area::suppan).table(), cx_.variant, *d, cx_.today(), firms, kit().op());
  if (!done.status.empty()) status_->setText(q(done.status));
  if (done.read || done.damaged) {  // a damaged file leaves nothing staged, and the total says so
    read_->setText(q(done.label));
    total_->setText(q(done.total.to_string(2)));
  }
  grid_->refresh();
}

void ImportForm::read_panel_log() {
  auto d = day();
  if (!d) return;
  cx_.state.working_day = *d;
  WindowScreens screens(
      *this, {},
      [this](std::uintmax_t at) {
        progress_->setText(q(bytes_line("현재 :", at)));
        return forms::paint_and_watch_esc();
      },
      [this](std::uintmax_t size) { status_->setText(q(bytes_line(" 총  :", size))); });
  LogReading done = panel_log(import_places(cx_.places, cx_.session.config, *d), cx_.variant, *d, cx_.today(),
                              kit().op(), screens, cx_.session.site);
  if (!done.status.empty()) status_->setText(q(done.status));
}

void ImportForm::add_row() {
  if (!kit().op().ask(" 자료를 추가하시겠습니까? ", "자료 추가")) return;
  store::Cursor& suppan = cx_.at(Area::suppan);
  suppan.append([&](store::Row& r) {
    if (cx_.variant.new_import_row_time_9999) r[suppan::TIME] = "9999";
  });
  grid_->refresh();
  const auto& rows = source_->rows();
  if (!rows.empty()) grid_->go(rows.back().recno(), 0);
}

void ImportForm::toggle_order() {
  by_designation_ = !by_designation_;
  cx_.at(Area::suppan).set_order(staged_order(by_designation_));
  order_->setText(by_designation_ ? " 시간대별 정리 " : " 규격별로 정리 ");
  grid_->refresh();
}

void ImportForm::show_widths() { kit().op().tell(column_widths(*grid_, " : "), "read_day"); }

void ImportForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(event);
  event->accept();
}

}  // namespace weighing
