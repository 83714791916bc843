/*
 * Shows the daily reports: a button per catalogue entry builds a report from data gathered once at
 * opening, and show_report fills the grid, the chart, the figures and the sums from it.
 * open_report_form gathers that data before the form exists and ties the form to its owner. The
 * report on view lives in shown_, with its number and layout name in context_; printing and the
 * layout editor work from these, so they first ask report_chosen. Button actions run through the
 * kit's gate, which takes a thrown failure to the error dialog.
 */
#include "common/screens/report_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/rules/report_catalogue.h"
#include "common/rules/session.h"
#include "common/screens/approval_dialog.h"
#include "common/screens/layout_maintenance.h"
#include "common/screens/main_form.h"
#include "common/screens/report_chart.h"
#include "common/screens/report_printing.h"
#include "common/screens/theme.h"
#include "common/screens/width_note.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/forms/placing.h"
#include "platform/report/output.h"
#include "platform/report/picture.h"
#include "platform/report/preview.h"

namespace common {
using model::Area;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QString figure(const text::Decimal& d, const char* mask) { return q(report::format(d, mask)); }

QLineEdit* display_box(QWidget* parent, int width = 110) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(width);
  return box;
}

/// The widest value of a number mask, in the grid's font, fits its column and its sum box.
int fitted(const GridColumnDef& c, const QFontMetrics& cells) {
  // Measures the mask with zeros for its nines: "9,999.99" is measured as "0,000.00", plus 12
  // pixels. An empty mask or one with an X isn't a plain number and keeps the catalogue's width,
  // which is also the least a number column gets.
  QString mask = q(c.mask);
  if (mask.isEmpty() || mask.contains('X')) return c.width;
  return std::max(c.width, cells.horizontalAdvance(mask.replace('9', '0')) + 12);
}

// An empty result leaves the column without a header colour of its own.
std::optional<QColor> tone(HeadTone t) {
  switch (t) {
    case HeadTone::truck:
      return QColor(0, 255, 128);
    case HeadTone::period:
      return QColor(255, 255, 128);
    case HeadTone::month:
      return QColor(255, 128, 0);
    default:
      return std::nullopt;
  }
}

// The full width of a chart; fit_charts goes down to two thirds of it, 200 pixels.
constexpr int chart_width = 300;

}  // namespace

// Until a button is pressed there is no report, so the figures come from the gathered data alone.
ReportForm::ReportForm(forms::Kit& kit, Session& session, ReportContext context, ReportData data)
    : forms::Form(kit, "rview"), session_(session), context_(std::move(context)), data_(std::move(data)) {
  setWindowTitle("일보인쇄");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  // The form deletes itself on closing, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1400, 940);  // at most: placing it fits it to a smaller screen
  build();
  show_figures(nullptr);
}

// The approval dialogs hold a callback into this form and so must not outlive it. A dialog that is
// already gone has left a null pointer, which delete ignores.
ReportForm::~ReportForm() {
  for (const auto& dialog : approvals_) delete dialog.data();
}

void ReportForm::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(top_bar());
  layout->addWidget(figures());
  auto* middle = new QHBoxLayout;
  grid_ = new forms::Grid(kit().gate(), this);
  grid_->setObjectName("Grid1");
  grid_->verticalHeader()->setDefaultSectionSize(22);
  // Asked while painting, so the marked row follows the cursor only when the grid is repainted;
  // the columns' on_enter sees to that.
  grid_->set_row_colours({.background =
                              [this](const store::Row& r) {
                                return r.recno() == grid_->current_recno() ? theme::marked_row
                                                                           : theme::list_row;
                              },
                          .text = {}});
  grid_->hide();
  middle->addWidget(grid_, 1);
  charts_[0] = new ReportChart("Chart1", this);
  charts_[1] = new ReportChart("Chart2", this);
  for (auto* c : charts_) {
    c->setFixedWidth(chart_width);
    c->hide();
    middle->addWidget(c);
  }
  layout->addLayout(middle, 1);
  layout->addWidget(sums_row());
}

QWidget* ReportForm::top_bar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  for (const auto& def : report_catalogue()) {
    auto* b = new QPushButton(q(def.button), bar);
    b->setObjectName(QString("Report%1").arg(def.number));
    // A copy for the handler, which runs long after the loop variable is gone.
    int n = def.number;
    connect(b, &QPushButton::clicked, this, [this, n] { kit().gate().run([this, n] { show_report(n); }); });
    row->addWidget(b);
  }
  auto* print = new QPushButton("인쇄", bar);
  print->setObjectName("Print");
  // A right-click on this button opens the layout editor; on the approvals button it asks about
  // the preview.
  print->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(print, &QPushButton::clicked, this, [this] { kit().gate().run([this] { print_shown(); }); });
  connect(print, &QWidget::customContextMenuRequested, this,
          [this] { kit().gate().run([this] { open_layout(); }); });
  auto* boxes = new QPushButton("결재난 수정", bar);
  boxes->setObjectName("Approvals");
  boxes->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(boxes, &QPushButton::clicked, this, [this] { kit().gate().run([this] { open_approvals(); }); });
  connect(boxes, &QWidget::customContextMenuRequested, this,
          [this] { kit().gate().run([this] { choose_preview(); }); });
  auto* quit = new QPushButton(bar);
  quit->setObjectName("Quit");
  quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit->setToolTip("출하관리 프로그램을 끝냄니다.");
  connect(quit, &QPushButton::clicked, this, [this] { kit().gate().run([this] { this->quit(); }); });
  set_quit_button(quit);
  row->addSpacing(12);
  row->addWidget(print);
  row->addWidget(boxes);
  row->addStretch(1);
  row->addWidget(quit);
  return bar;
}

// The heading and the first greeting share one cell: the heading is still empty at the start, and
// show_report hides the greeting before setting it.
QWidget* ReportForm::figures() {
  auto* panel = new QWidget(this);
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 4, 0, 4);
  heading_ = new QLabel(panel);
  heading_->setObjectName("heading");
  heading_->setStyleSheet("font-size: 17pt; font-weight: bold;");
  greeting_[0] = new QLabel("일보 인쇄", panel);
  greeting_[0]->setStyleSheet("font-size: 17pt; font-weight: bold;");
  greeting_[1] = new QLabel("좋은 기분으로 일을 마치길...!", panel);
  g->addWidget(heading_, 0, 0, 1, 2);
  g->addWidget(greeting_[0], 0, 0, 1, 2);
  g->addWidget(greeting_[1], 0, 2, 1, 6);
  g->addWidget(new QLabel(q(context_.period.first.text() + "부터"), panel), 1, 0);
  g->addWidget(new QLabel(q(context_.period.last.text() + "까지"), panel), 1, 1);
  // The first eight characters of the date's text are year, month and their separators; adding
  // "01" gives the first day of the month in which the period begins.
  auto* month = new QLabel(q("월계: " + context_.period.first.text().substr(0, 8) + "01 부터 " +
                             context_.period.last.text() + "까지"),
                           panel);
  month->setObjectName("month_label");
  g->addWidget(month, 2, 0, 1, 2);
  const char* captions[] = {"총합계:", "사급:", "관급:"};
  // Row 1 holds the period, row 2 the month. A figure takes three grid columns, for caption, box
  // and unit: 3 to 5 for the total, 6 to 8 and 9 to 11 for the next two.
  for (int row : {1, 2}) {
    QLineEdit** boxes = row == 1 ? period_ : month_;
    if (row == 2) g->addWidget(new QLabel("월계", panel), 2, 2);
    for (int i = 0; i < 3; ++i) {
      boxes[i] = display_box(panel);
      boxes[i]->setObjectName(QString(row == 1 ? "period%1" : "month%1").arg(i));
      g->addWidget(new QLabel(captions[i], panel), row, 3 + 3 * i, Qt::AlignRight);
      g->addWidget(boxes[i], row, 4 + 3 * i);
      g->addWidget(new QLabel("m3", panel), row, 5 + 3 * i);
    }
  }
  g->setColumnStretch(1, 1);
  return panel;
}

// Makes an empty, hidden strip; show_sums gives it a layout and boxes when a report has something
// to sum.
QWidget* ReportForm::sums_row() {
  sums_ = new QWidget(this);
  auto* row = new QHBoxLayout(sums_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  sums_->hide();
  return sums_;
}

// A report brings its own total and public share, which replace the period's figures; the month's
// come from the gathered data in either case. The private share is the difference: 120 in all with
// 45 public shows 75.
void ReportForm::show_figures(const Report* r) {
  const MonthFigures& f = data_.figures;
  text::Decimal all = r ? r->lube_total : f.period;
  text::Decimal pub = r ? r->ga_total : f.period_public;
  const char* mask = "9,999,999.99";
  period_[0]->setText(figure(all, mask));
  period_[1]->setText(figure(all - pub, mask));
  period_[2]->setText(figure(pub, mask));
  month_[0]->setText(figure(f.month(), mask));
  month_[1]->setText(figure(f.month_private, mask));
  month_[2]->setText(figure(f.month_public, mask));
}

// Hides what belongs to the report before, then builds and saves the new one before anything is
// drawn from it. The sums and the chart widths come last because they read the column widths the
// grid has by then.
void ReportForm::show_report(int number) {
  const ReportDef& def = report_def(number);
  context_.shown = number;
  for (auto* c : charts_) c->hide();
  for (auto* g : greeting_) g->hide();
  sums_->hide();
  Report report = build_report(number, data_.sources());
  save_report_files(session_.work, report);
  context_.finame = std::string(def.layout);
  if (report.chart) {
    bool trucks = number == 5;
    // Table and control are chosen separately: report 5 stores into chart1 and draws in
    // charts_[1], any other report with a chart stores into chart2 and draws in charts_[0].
    store::Table& table = session_.at(trucks ? Area::chart1 : Area::chart2).table();
    // The chart is drawn from what store_chart returns, not from the report's own copy.
    ChartData stored = store_chart(table, *report.chart);
    ReportChart* chart = charts_[trucks ? 1 : 0];
    chart->show_chart(stored, trucks ? "차량별 회전수" : "규격별 출하량");
    chart->show();
  }
  // From here on the local report is moved out and shown_ is the one to read.
  shown_ = std::move(report);
  std::vector<forms::Column> cols;
  for (const auto& c : def.columns) {
    // cols is still empty while the first column is being described, so that column alone becomes
    // editable.
    cols.push_back({.caption = q(c.caption),
                    .field = q(c.field),
                    .mask = q(c.mask),
                    .width = fitted(c, grid_->fontMetrics()),
                    .editable = cols.empty(),
                    .header_background = tone(c.tone)});
  }
  for (std::size_t i = 0; i < cols.size(); ++i) {
    // Entering a cell notes its record and repaints, so that the marked colour moves along. From
    // any other column the cursor is sent back to the first; the timer puts this off until the
    // current move is over, and the test on i keeps the first column from sending it again.
    cols[i].on_enter = [this, i] {
      session_.pick.now_recno = grid_->current_recno();
      grid_->viewport()->update();
      if (i > 0) QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });
    };
  }
  // The comma operator drops the result of show_width_note and returns true, so Ctrl+P counts as
  // handled and other keys do not. Needs a report with at least one column.
  cols[0].on_key = [this](forms::Key k) {
    return k == forms::Key::ctrl_p && (show_width_note(kit(), session_, *grid_, "rview"), true);
  };
  source_ = std::make_unique<forms::ResultSource>(shown_->rows);
  grid_->set_columns(std::move(cols));
  grid_->set_source(source_.get());
  heading_->setText(q(def.heading));
  show_figures(&*shown_);
  // Has to run after set_columns, whose widths it copies, and before spread_room, which depends on
  // whether the sums row is hidden.
  show_sums();
  // Without sums under them the text columns take the room the others leave.
  grid_->spread_room(sums_->isHidden());
  fit_charts();
  grid_->show();
  // An empty report has no first record to go to, and front() must not be called on it.
  if (!shown_->rows.rows().empty()) grid_->go(shown_->rows.rows().front().recno(), 0);
}

// Needs context_.shown and the grid's columns in place. Returns with the row still hidden when the
// third column isn't summed and the report doesn't count receipts.
void ReportForm::show_sums() {
  const ReportDef& def = report_def(*context_.shown);
  bool sums = def.columns.size() > 2 && def.columns[2].summed;
  if (!sums && !def.counts_receipts) return;
  // A widget takes a new layout only after its old one is gone. Deleting the layout leaves the
  // boxes alive, so they are deleted separately.
  delete sums_->layout();
  for (auto* b : sum_boxes_) delete b;
  sum_boxes_.clear();
  auto* row = new QHBoxLayout(sums_);
  // Skips the grid's row header and frame, so that the first box starts under the first column.
  row->setContentsMargins(grid_->verticalHeader()->width() + grid_->frameWidth(), 0, 0, 0);
  row->setSpacing(0);
  for (std::size_t i = 0; i < def.columns.size(); ++i) {
    if (i == 1 && sums) continue;  // under the caption box, which spans the first two columns
    const auto& c = def.columns[i];
    // Uses the grid's widths, which may be wider than the catalogue's. The caption box covers two
    // columns: 60 and 150 give 210.
    int width = grid_->column(static_cast<int>(i)).width + (i == 0 && sums ? grid_->column(1).width : 0);
    QString text;
    // A column's own sum goes before the receipt count, which stands under the last column, and
    // before the caption under the first.
    if (c.summed)
      text = q(report::format(column_sum(*shown_, c.field), c.mask));
    else if (def.counts_receipts && i + 1 == def.columns.size())
      text = q(report::format(text::Decimal(shown_->tickets), "9999"));
    else if (i == 0 && sums)
      text = "합   계";
    if (text.isEmpty()) {  // a column without a sum keeps its room, so each box stands under its own
      row->addSpacing(width);
      continue;
    }
    auto* box = display_box(sums_, width);
    box->setText(text);
    if (i == 0 && sums) box->setAlignment(Qt::AlignCenter);
    sum_boxes_.push_back(box);
    row->addWidget(box);
  }
  row->addStretch(1);
  sums_->show();
}

/// A chart gives up room, down to two thirds of its width, so that the grid shows every column.
void ReportForm::fit_charts() {
  // A resize can come before the first report, when there are no columns to make room for.
  if (!context_.shown) return;
  int needed = grid_->verticalHeader()->width() + grid_->verticalScrollBar()->sizeHint().width() +
               2 * grid_->frameWidth();
  for (int c = 0; c < grid_->column_count(); ++c) needed += grid_->column(c).width;
  // What the grid leaves over: a form 1400 wide with margins of 6, a spacing of 6 and a grid
  // needing 1130 leaves 252, which the chart gets. A grid needing 1300 leaves 82, and the chart
  // stays at 200.
  int room = width() - layout()->contentsMargins().left() - layout()->contentsMargins().right() -
             layout()->spacing() - needed;
  for (auto* c : charts_) c->setFixedWidth(std::clamp(room, chart_width * 2 / 3, chart_width));
}

void ReportForm::resizeEvent(QResizeEvent* e) {
  forms::Form::resizeEvent(e);
  fit_charts();
}

// Tells the operator when there is no report, so callers just return on false. Code that reads
// *shown_ relies on it.
bool ReportForm::report_chosen() {
  if (shown_) return true;
  kit().op().tell("먼저 보고서를 선택하여 주십시오.", "일보 인쇄", host::Icon::exclamation);
  return false;
}

void ReportForm::print_shown() {
  if (!report_chosen()) return;
  // Looked up right before composing, under the layout name that show_report left in finame.
  look_up_approvals(session_.at(Area::approvals), context_.finame, context_.approvals);
  report::Document doc =
      compose_report(session_.local("print"), context_, data_.figures, *shown_, session_.site);
  if (session_.issue.print) {
    report::print(doc, {.pdf_folder = session_.site.pdf});
    return;
  }
  // Takes the document over and deletes itself on closing, so nothing here keeps hold of it.
  auto* preview = new report::PreviewWindow(std::move(doc));
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->resize(900, 980);
  forms::place_over(*preview, this);
  preview->show();
}

void ReportForm::choose_preview() {
  // The question is whether to preview, so yes turns printing off.
  session_.issue.print = !kit().op().ask("미리보기로 설정하시겠습니가?", "미리보기 설정", host::Icon::stop);
  if (on_print_switch) on_print_switch();
}

void ReportForm::open_approvals() {
  // Drops the dialogs closed since the last call; several may be open at a time.
  std::erase_if(approvals_, [](const QPointer<forms::Form>& d) { return d.isNull(); });
  approvals_.emplace_back(open_approval_dialog(kit(), session_, context_, *this, [this] { open_layout(); }));
}

void ReportForm::open_layout() {
  if (!report_chosen()) return;
  // The editor hands its layout to the callback, which composes the report on view with it,
  // whereas print_shown passes the print folder instead.
  open_layout_editor(kit(), session_, this, session_.local("print\\" + context_.finame + ".layout"),
                     [this](const report::Layout& layout) {
                       look_up_approvals(session_.at(Area::approvals), context_.finame, context_.approvals);
                       return compose_report(layout, context_, data_.figures, *shown_, session_.site);
                     });
}

void ReportForm::quit() {
  if (kit().op().ask(" 일보 확인을 종료하시겠습니까?", "일보 인쇄", host::Icon::question)) close();
}

ReportForm* open_report_form(forms::Kit& kit, Session& session, MainForm& dispo, ReportContext context,
                             forms::Form* owner) {
  // Stays empty when a step inside the gate fails; no form is made then, and the caller gets null.
  std::optional<ReportData> data;
  kit.gate().run([&] {
    // The areas must be open before the form shows a report: it stores charts in two of them and
    // looks up approvals in a third.
    if (session.role == model::Role::station) refill_scratch_copies(session);
    for (Area a : {Area::chart, Area::chart1, Area::chart2, Area::approvals}) session.open(a);
    data = gather_report_data(session, context);
  });
  if (!data) return nullptr;
  auto* form = new ReportForm(kit, session, std::move(context), std::move(*data));
  // Keeps a reference to the main form, which therefore has to outlive this one.
  form->on_print_switch = [&dispo] { dispo.print_switch_changed(); };
  if (!owner) owner = &dispo.form();
  // Opened over another form, the report holds the main form as well and gives it back on closing.
  QPointer<forms::Form> main = owner != &dispo.form() ? &dispo.form() : nullptr;
  // Set before the form opens. When the main form is the owner, main is null and giving its input
  // back is left to open_child's own handling; the QPointer also covers a main form deleted in the
  // meantime.
  form->on_close = [&session, main] {
    session.ws.close(static_cast<int>(Area::report_water));
    if (main) main->set_input_enabled(true);
  };
  forms::place_over(*form, owner);
  form->open_child(form, owner);
  if (main) main->set_input_enabled(false);
  return form;
}

}  // namespace common
