/*
 * Shows the orders and tickets of a chosen range of days in two grids, with the range's totals
 * between them. Leaving an end date box leads to fill_from_boxes, which checks the range and hands
 * it to fill and then copy; copy refills the session's scratch tables and replaces both record
 * sources, so no pointer to a source may be kept across a fill. Edits in the ticket grid pass
 * through TicketLines, which starts a timer that writes the index files after a pause. The free
 * ticket and the weighing records are reached through hooks that the opener sets after
 * construction, followed by offer_doors.
 */
#include "office/screens/past_dates_form.h"

#include "common/screens/maintenance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "common/rules/report_context.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/report_form.h"
#include "office/rules/past_dates.h"
#include "platform/forms/box.h"
#include "platform/forms/grid.h"
#include "platform/forms/grid_source.h"
#include "platform/forms/input_watch.h"
#include "platform/forms/kit.h"
#include "platform/forms/placing.h"

namespace office {
using model::Area;

namespace {

QLineEdit* shown_box(QWidget* parent, const QString& name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(width);
  return box;
}

// Text that is no number, an empty box included, counts as 0, so range_of must be able to deal
// with zeros.
int number_in(forms::Box* box) { return box->value().trimmed().toInt(); }

/// The ticket copy as the list writes it, telling every change.
class TicketLines : public forms::RecordSource {
 public:
  // The callback runs after the base class has finished the change; when the base throws, it is
  // not called and no index write is scheduled.
  TicketLines(store::Cursor& cursor, std::function<void()> changed)
      : RecordSource(cursor), changed_(std::move(changed)) {}
  void write(store::RecNo recno, int column, const store::Value& value) override {
    RecordSource::write(recno, column, value);
    changed_();
  }
  void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) override {
    RecordSource::write_fields(recno, fields);
    changed_();
  }
  void set_deleted(store::RecNo recno, bool deleted) override {
    RecordSource::set_deleted(recno, deleted);
    changed_();
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

// The grids and message_ must exist before the layout is put together, because totals_row places
// message_ and the layout takes both grids.
PastDatesForm::PastDatesForm(forms::Kit& kit, common::Session& session, common::MainForm& dispo,
                             common::Pickers& pickers, text::Date today)
    : forms::Form(kit, "o_kuvo"), session_(session), dispo_(dispo), pickers_(pickers), today_(today) {
  // The view frees itself when it closes, so a pointer kept by the opener is invalid from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
  setWindowTitle("송장관리");
  message_ = new QLineEdit(this);
  message_->setObjectName("Text1");
  message_->setReadOnly(true);
  message_->setFocusPolicy(Qt::NoFocus);
  build_schedule_grid();
  build_ticket_grid();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(5);
  layout->addWidget(date_row());
  layout->addWidget(schedule_, 2);
  layout->addWidget(totals_row());
  layout->addWidget(tickets_, 3);
  layout->addWidget(buttons_row());
  resize(1010, 700);
  index_writer_ = new QTimer(this);
  index_writer_->setSingleShot(true);
  index_writer_->setInterval(1500);
  // Form::kit() is written out because the constructor's parameter kit hides the method of that
  // name.
  connect(index_writer_, &QTimer::timeout, this,
          [this] { Form::kit().gate().run([this] { write_ticket_indexes(session_); }); });
}

// The grids are child widgets and outlive the unique_ptr members, which go first; without
// detaching them here they would still point at destroyed sources. An index write still waiting on
// the timer is done now, since the timer dies with the view.
PastDatesForm::~PastDatesForm() {
  schedule_->set_source(nullptr);
  tickets_->set_source(nullptr);
  if (index_writer_->isActive()) kit().gate().run([this] { write_ticket_indexes(session_); });
}

void PastDatesForm::tickets_changed() { index_writer_->start(); }

// Boxes 0 to 2 hold the start and 3 to 5 the end, each as year, month, day, so i % 3 picks format,
// width and unit. The object names matter: open_past_dates finds the boxes by them.
QWidget* PastDatesForm::date_row() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel("확인 할 날자", row);
  QFont big = title->font();
  big.setBold(true);
  title->setFont(big);
  line->addWidget(title);
  const char* names[] = {"YY1", "MM1", "DD1", "YY2", "MM2", "DD2"};
  const char* units[] = {"년", "월", "일"};
  for (int i = 0; i < 6; ++i) {
    auto* box = new forms::Box(row);
    box->setObjectName(names[i]);
    box->set_format(i % 3 == 0 ? "9999" : "99", true);
    box->setFixedWidth(i % 3 == 0 ? 56 : 36);
    box->setAlignment(Qt::AlignRight);
    dates_[i] = box;
    if (i > 0) setTabOrder(dates_[i - 1], box);
    line->addWidget(box);
    line->addWidget(new QLabel(units[i % 3], row));
    if (i == 2) line->addWidget(new QLabel("부터", row));
    if (i == 5) line->addWidget(new QLabel("까지", row));
    // Leaving a start box copies its value to the end box three places on: MM1 (i = 1) overwrites
    // MM2 (index 4). That alone fills nothing; only leaving one of the end boxes does.
    if (i < 3) {
      on_leave(box, [this, i](forms::Key) { dates_[i + 3]->set_value(dates_[i]->value()); });
    } else {
      on_leave(box, [this](forms::Key) {
        if (fill_from_boxes()) message({});
      });
    }
  }
  line->addStretch(1);
  return row;
}

QWidget* PastDatesForm::totals_row() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  const char* captions[] = {"총예정량(m3)", "총출하량(m3)", "잔량(m3)", "출하율(%)"};
  for (int i = 0; i < 4; ++i) {
    line->addWidget(new QLabel(captions[i], row));
    totals_[i] = shown_box(row, QString("Text%1").arg(i + 2), i == 3 ? 60 : 90);
    line->addWidget(totals_[i]);
    line->addSpacing(10);
  }
  line->addWidget(new QLabel("메세지", row));
  line->addWidget(message_, 1);
  return row;
}

QWidget* PastDatesForm::buttons_row() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto button = [&](const char* caption, const char* name, const std::function<void()>& click) {
    auto* b = new QPushButton(caption, row);
    b->setObjectName(name);
    b->setMinimumHeight(34);
    // The handler keeps its own copy of click, because the reference ends with the call while the
    // button lives on.
    connect(b, &QPushButton::clicked, this, [this, click] { kit().gate().run(click); });
    line->addWidget(b);
    return b;
  };
  // The report's and the weighing screens' source open in the text editor, for maintenance.
  auto edits_screens = [this](QPushButton* b) {
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QWidget::customContextMenuRequested, this, [this] {
      kit().gate().run([this] { common::edit_source(kit(), session_, this, common::kind_screens); });
    });
  };
  edits_screens(button("일보 인쇄", "Command2", [this] { open_report(); }));
  // The issue flags are set before the hook runs, so the form it opens finds them in place. The
  // hook is looked up at the click, which lets the opener set it after the button was made.
  free_ticket_ = button("송장임의발행", "Command3", [this] {
    session_.issue.arbitrary = true;
    session_.issue.corrected = false;
    if (open_free_ticket) open_free_ticket(*this);
  });
  bool weighing = session_.config.ddong == "Y";
  for (int p = 1; p <= 2; ++p) {
    weighing_[p - 1] = button(p == 1 ? "동하중(1)관리" : "동하중(2)관리", p == 1 ? "Command4" : "Command5",
                              [this, p] { open_plant_records(p); });
    // Both buttons need the setting to be "Y", and the second also needs two plants: with one
    // plant only the first shows. They are made in either case, so offer_doors can address both.
    weighing_[p - 1]->setVisible(weighing && (p == 1 || session_.config.two_plants()));
    edits_screens(weighing_[p - 1]);
  }
  line->addStretch(1);
  auto* quit_button = new QPushButton(row);
  quit_button->setObjectName("Command1");
  quit_button->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  quit_button->setIconSize({24, 24});
  quit_button->setMinimumSize(44, 34);
  connect(quit_button, &QPushButton::clicked, this,
          [this] { kit().gate().run([this] { quit("지난 일자 출하 확인\n 종료하시겠습니까?"); }); });
  set_quit_button(quit_button);
  line->addWidget(quit_button);
  return row;
}

// Must be called again whenever a hook is set or cleared, as the buttons do not follow the hooks
// by themselves.
void PastDatesForm::offer_doors() {
  free_ticket_->setEnabled(static_cast<bool>(open_free_ticket));
  for (auto* b : weighing_) b->setEnabled(static_cast<bool>(open_weighing));
}

void PastDatesForm::message(const QString& text) { message_->setText(text); }

// A refused range returns before anything is touched, so the lists and totals of the previous
// range stay on screen.
bool PastDatesForm::fill_from_boxes() {
  auto range = range_of(number_in(dates_[0]), number_in(dates_[1]), number_in(dates_[2]),
                        number_in(dates_[3]), number_in(dates_[4]), number_in(dates_[5]));
  if (!range.range) {
    kit().op().tell(range.refusal, "날짜 확인", host::Icon::exclamation);
    return false;
  }
  if (!common::files_tell_apart(*range.range)) {
    kit().op().tell(common::range_too_long, "날짜 확인", host::Icon::exclamation);
    return false;
  }
  return fill(*range.range);
}

/// Both copies made afresh; each step's failure shows the error dialog, and "예" goes on.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Qt keeps override cursors on a stack, so each one set needs exactly one restore; the deleted
// copy operations keep that pairing.
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

/// How far a fill has come, in the message line once it takes more than a moment; Esc stops it.
class PastDatesForm::Progress {
 public:
  // One Progress serves both copies of a fill, so the time before the first notice counts from the
  // start of the fill and not from each copy.
  Progress(PastDatesForm& view, common::Period range) : view_(view), range_(range) { clock_.start(); }
  // The returned callback holds this object's address, so it may be used only while the Progress
  // lives. Returning true lets the copy go on.
  common::GoingOn pass(const char* what) {
    return [this, what](std::int64_t done, std::int64_t all) {
      constexpr qint64 every = 50;  // milliseconds
      // shown_ starts at -1000 so that the spacing never delays the first notice. With the default
      // of 300 ms, a call at 310 ms shows one and the next comes at 360 ms at the earliest.
      if (clock_.elapsed() < view_.progress_after_ms || clock_.elapsed() - shown_ < every) return true;
      shown_ = clock_.elapsed();
      // The count of days done serves as the offset from the first day: for a range from 1 March,
      // done = 3 names 4 March.
      std::string day = range_.first.plus_days(static_cast<int>(done)).text();
      view_.message(QString("%1 읽는 중: %2 (%3/%4일)   중지: Esc")
                        .arg(what, QString::fromStdString(day))
                        .arg(done)
                        .arg(all));
      return forms::paint_and_watch_esc();
    };
  }

 private:
  PastDatesForm& view_;
  common::Period range_;
  QElapsedTimer clock_;
  qint64 shown_ = -1000;
};

// After a stop, copy runs again on a period that ends the day before it begins; it gets no
// progress, so Esc cannot stop this second run.
bool PastDatesForm::fill(common::Period range) {
  Progress progress(*this, range);
  if (copy(range, &progress)) return true;
  // Never the totals of part of a range: a stopped fill leaves both lists as a range without days.
  copy({range.first, range.first.plus_days(-1)}, nullptr);
  // Comes after the second copy, which ends by setting the message line itself and would overwrite
  // this text.
  message("조회를 중지했습니다.");
  return false;
}

bool PastDatesForm::copy(common::Period range, Progress* progress) {
  BusyCursor busy;
  // The grids let go of their sources before these are destroyed and the scratch tables refilled;
  // otherwise they would read through freed objects.
  schedule_->set_source(nullptr);
  tickets_->set_source(nullptr);
  schedule_source_.reset();
  ticket_source_.reset();
  range_ = range;
  // A new fill makes report_period start at the range's first day again.
  weighing_opened_ = false;
  QString missing;
  bool stopped = false;
  kit().gate().run([&] {
    Filled f =
        fill_schedule_copy(session_, range, progress ? progress->pass("예정 자료") : common::GoingOn{});
    stopped = f.stopped;
    // A range without a last day to report leaves schedule_day_ as the previous fill set it.
    if (f.last_day) schedule_day_ = *f.last_day;
    if (!f.missing.empty()) missing = QString::fromStdString(f.missing);
    schedule_source_ = std::make_unique<forms::RecordSource>(session_.at(Area::schedule_scratch));
    schedule_->set_source(schedule_source_.get());
    if (!schedule_source_->empty()) schedule_->place(schedule_source_->recno(0), 0);
  });
  // Leaves the totals and ticket list undone; fill then empties everything.
  if (stopped) return false;
  show_totals();
  kit().gate().run([&] {
    Filled f = fill_ticket_copy(session_, range, progress ? progress->pass("송장 자료") : common::GoingOn{});
    stopped = f.stopped;
    // The message line has room for one notice, so missing ticket files replace what the schedule
    // copy reported.
    if (!f.missing.empty()) missing = QString::fromStdString(f.missing);
    sorted_ = 0;
    sort_tickets(0);
    index_writer_->stop();  // the fill wrote them
    ticket_source_ =
        std::make_unique<TicketLines>(session_.at(Area::ticket_scratch), [this] { tickets_changed(); });
    tickets_->set_source(ticket_source_.get());
    tickets_->place(ticket_source_->recno(0), 0);
    session_.issue.so_pos = tickets_->current_recno();
  });
  message(missing);
  return !stopped;
}

// Without a schedule source, as after a failed schedule copy, the totals come from an empty
// RangeTotals.
void PastDatesForm::show_totals() {
  RangeTotals t = schedule_source_ ? range_totals(schedule_source_->cursor().table()) : RangeTotals{};
  // A range of years outgrows the boxes' five places: such a sum shows whole while the box has
  // room for it, and beyond that the box says so and its tooltip gives the sum.
  auto put = [](QLineEdit* box, const text::Decimal& d) {
    QString whole = QString::fromStdString(d.to_string(2));
    QMargins m = box->textMargins();
    // Keeps 8 pixels spare beside the text margins: in a 90 pixel box without margins, a sum up to
    // 82 pixels wide is shown whole.
    bool fits = box->fontMetrics().horizontalAdvance(whole) + m.left() + m.right() + 8 <= box->width();
    box->setText(fits ? whole : QString("자리 넘침"));
    box->setToolTip(fits ? QString() : whole);
  };
  put(totals_[0], t.sums.scheduled);
  put(totals_[1], t.sums.shipped);
  put(totals_[2], t.sums.remaining());
  // Pads the rate on the left to five characters, so "97.5" gets one leading space.
  totals_[3]->setText(QString("%1").arg(QString::fromStdString(t.rate.to_string(1)), 5));
}

// With a range of 1 to 31 March and weighing records standing on 12 March, the report covers 12 to
// 31 March. Without the hook, or before the records were opened since the last fill, it covers the
// range itself.
common::Period PastDatesForm::report_period() const {
  if (weighing_opened_ && weighing_day) return {weighing_day(), range_.last};
  return range_;
}

void PastDatesForm::open_report() {
  common::Period period = report_period();
  common::ReportContext context = common::office_reports(period.first, period.last);
  context.schedule_day = schedule_day_;
  common::open_report_form(kit(), session_, dispo_, std::move(context), this);
}

/// The weighing records are made for yesterday, whatever range the view shows.
void PastDatesForm::open_plant_records(int plant) {
  // Returning early without a hook keeps weighing_opened_ clear, so the report period is
  // unaffected.
  if (!open_weighing) return;
  weighing_opened_ = true;
  open_weighing(*this, plant, today_.plus_days(-1));
}

void PastDatesForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_Escape) return forms::Form::keyPressEvent(e);
  kit().gate().run([this] { quit(" 종료하시겠습니까?"); });
}

// Closing also deletes the view, so nothing may use its members once close() has been accepted.
void PastDatesForm::quit(const char* question) {
  if (kit().op().ask(question, "종료 확인", host::Icon::question)) close();
}

PastDatesForm* open_past_dates(forms::Kit& kit, common::Session& session, common::MainForm& dispo,
                               common::Pickers& pickers, text::Date today) {
  auto* view = new PastDatesForm(kit, session, dispo, pickers, today);
  forms::place_over(*view, &dispo.form());
  view->open_child(view, &dispo.form());
  QString y = QString::number(today.year()), m = QString::number(today.month()),
          d = QString::number(today.day());
  // Sets both ends to today. findChild returns null for an unknown name, so these must match the
  // names given in date_row.
  for (auto [name, value] : {std::pair{"YY1", y}, {"MM1", m}, {"DD1", d}, {"YY2", y}, {"MM2", m}, {"DD2", d}})
    view->findChild<forms::Box*>(name)->set_value(value);
  // No hook can be set yet, so this greys the doors.
  view->offer_doors();
  // This first fill runs before the caller gets the view, so a progress_after_ms it sets applies
  // only to later fills.
  view->fill_from_boxes();
  return view;
}

}  // namespace office
