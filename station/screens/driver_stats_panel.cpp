/*
 * Shows one row of figures per driver and truck in a grid, with a row of total boxes lined up
 * beneath it. A gathering enters through show_stats, which swaps the data under the grid, fills
 * the totals and makes the first row current. The grid's columns, the total boxes and the figures
 * of the result share one order, so a change to one must be made in all. current_ holds the marked
 * row and is what the painting callback reads. Clicks go out through on_gather and on_truck, while
 * an application-wide event filter moves the panel with the mouse.
 */
#include "station/screens/driver_stats_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/model/songjang.h"
#include "common/screens/amber_list.h"
#include "platform/forms/kit.h"
#include "platform/report/picture.h"
#include "platform/store/order.h"

namespace station {
namespace {

struct Figure {
  const char* caption;
  const char* mask;
  int width;
  const char* total_mask;  ///< of its box in the totals row
};

// The order is binding: entry i pairs with driver_figures[i], with the i-th name in totals_row and
// with column i + 2 of the totals. The fourteen entries match the fourteen box names there.
const Figure figures[] = {
    {"출 하 량", "999.99", 62, "99,999.99"},
    {"회전수", "999", 50, "9999"},
    {"회차량", "999.99", 56, "99,999.99"},
    {"회차수", "999", 50, "9999"},
    {"총 출하량", "999.99", 66, "99,999.99"},
    {"총회전수", "999", 62, "9999"},
    {"삭제량", "999.99", 56, "99,999.99"},
    {"삭제수", "999", 50, "9999"},
    {"월 출하량", "9999.99", 70, "99,999.99"},
    {"월회전수", "999", 62, "9999"},
    {"Km이상", "999", 54, "9999"},
    {"월Km이상", "999", 64, "9999"},
    {"일물차", "999", 50, "9999"},
    {"월물차", "999", 50, "9999"},
};
// Shared by the first two grid columns and the caption box below them, which is 46 + 70 = 116
// pixels wide.
constexpr int code_width = 46, name_width = 70;

}  // namespace

DriverStatsPanel::DriverStatsPanel(forms::Kit& kit, QWidget* viewer)
    : QFrame(viewer), stats_(driver_stats({}, {})) {
  setObjectName("_grid_car1");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  // Made once over the stats_.rows member and kept for the panel's life; show_stats assigns new
  // rows into that member rather than making another source.
  source_ = std::make_unique<forms::ResultSource>(stats_.rows);
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("Grid2");
  grid_->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
  grid_->verticalHeader()->setDefaultSectionSize(25);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setFixedWidth(12);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->row_label = [](int) { return QString(); };
  grid_->set_columns(columns());
  grid_->set_source(source_.get());
  // Covers a double-click where there is no row, so a gathering can be started from an empty grid
  // too.
  grid_->on_empty_double_click = [this] {
    if (on_gather) on_gather();
  };
  common::paint_amber_blue(*grid_, [this] { return current_; });
  common::mark_sorted(*grid_, {0, 1}, 0);
  // With no horizontal scroll bar the grid must be wide enough for all columns. Those add up to
  // 918 pixels, to which come the 12 of the row header, the scroll bar and both frame edges.
  int width = grid_->verticalHeader()->width() + grid_->verticalScrollBar()->sizeHint().width() +
              2 * grid_->frameWidth();
  for (int c = 0; c < grid_->column_count(); ++c) width += grid_->column(c).width;
  grid_->setFixedWidth(width);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addWidget(grid_, 1);
  layout->addWidget(totals_row());
  show_stats(driver_stats({}, {}));
  qApp->installEventFilter(this);  // the drag is followed wherever in the grid the mouse went down
}

// Defined here because ResultSource is only declared in the header, and unique_ptr needs the whole
// type to delete it.
DriverStatsPanel::~DriverStatsPanel() = default;

std::vector<forms::Column> DriverStatsPanel::columns() {
  std::vector<forms::Column> cols = {{.caption = "코드", .field = "CNO", .mask = "9999", .width = code_width},
                                     {.caption = "기사명", .field = "NAME", .width = name_width}};
  for (int i = 0; i < static_cast<int>(std::size(figures)); ++i)
    cols.push_back({.caption = figures[i].caption,
                    .field = driver_figures[i],
                    .mask = figures[i].mask,
                    .width = figures[i].width});
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
    auto& c = cols[i];
    c.editable = false;
    c.on_enter = [this, i] {
      // Entering a cell in any column makes its row the marked one; the repaint moves the colour
      // from the old row.
      current_ = grid_->current_recno();
      grid_->viewport()->update();
      raise();
      // The cursor is sent back to the number column, but only after the current move has
      // finished, hence the zero timer. Naming grid_ as context drops the call if the grid is gone
      // by then.
      if (i != 0) QTimer::singleShot(0, grid_, [this] { grid_->go_column(0); });
    };
    c.on_double_click = [this] {
      if (on_gather) on_gather();
    };
  }
  cols[0].on_right_click = [this] {
    // Without a current row or a listener the click does nothing.
    if (auto row = grid_->current_row(); row && on_truck) on_truck(row->get(songjang::CNO));
  };
  cols[0].on_header_click = [this] { sort(0); };
  cols[1].on_header_click = [this] { sort(1); };
  return cols;
}

QWidget* DriverStatsPanel::totals_row() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  // The left margin equals the row header plus the frame, so the first box starts exactly under
  // the first column. The header's width must therefore be set before this runs.
  layout->setContentsMargins(grid_->verticalHeader()->width() + grid_->frameWidth(), 0, 0, 0);
  layout->setSpacing(0);
  auto box = [&](const QString& name, int width) {
    auto* b = new QLineEdit(row);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    layout->addWidget(b);
    return b;
  };
  QLineEdit* caption = box("Text9", code_width + name_width);
  caption->setText("합   계");
  caption->setAlignment(Qt::AlignCenter);
  const char* names[] = {"Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text17",
                         "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24"};
  for (int i = 0; i < static_cast<int>(std::size(figures)); ++i) {
    QLineEdit* b = box(names[i], figures[i].width);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals_.push_back(b);
  }
  layout->addStretch(1);
  return row;
}

void DriverStatsPanel::show_stats(DriverStats stats) {
  QWidget* focus = QApplication::focusWidget();
  // Taken before the grid loses its source, so that it tells where the keyboard was when the new
  // figures came.
  bool here = focus && (focus == grid_ || grid_->isAncestorOf(focus));
  // The grid is detached while the rows are replaced, so it does not read them halfway through the
  // change.
  grid_->set_source(nullptr);
  stats_ = std::move(stats);
  common::mark_sorted(*grid_, {0, 1}, 0);
  grid_->set_source(source_.get());
  // The totals must hold a row even when there are no drivers, since the constructor comes through
  // here with empty input.
  const store::Row& sum = stats_.totals.rows().front();
  // Number and name come first in the totals row, so figure 0 is read from column 2.
  for (int i = 0; i < static_cast<int>(totals_.size()); ++i)
    totals_[i]->setText(QString::fromStdString(report::format(sum.number(i + 2), figures[i].total_mask)));
  // Records count from 1; 0 means that no row is current.
  current_ = stats_.rows.size() ? 1 : 0;
  // A double-click here gathers the month again; the keyboard stays in the panel.
  if (current_ && here)
    grid_->go(current_, 0);
  else if (current_)
    grid_->place(current_, 0);
  grid_->viewport()->update();
}

void DriverStatsPanel::go(store::RecNo recno, int column) {
  // Set before the grid moves, so that painting during the move already finds the new row.
  current_ = recno;
  grid_->go(recno, column);
}

void DriverStatsPanel::sort(int column) {
  // The row is remembered by its contents, since reordering may give it another record number. It
  // is found again by truck number and name together, so two drivers of one truck are kept apart.
  auto at = grid_->current_row();
  auto key = store::key::text(column == 0 ? "CNO" : "NAME");
  stats_.rows.reorder(store::Order(stats_.rows.rows(), key));
  common::mark_sorted(*grid_, {0, 1}, column);
  grid_->refresh();
  if (!at) return;
  for (const auto& r : stats_.rows.rows())
    if (r.get(songjang::CNO) == at->get(songjang::CNO) && r.get(songjang::NAME) == at->get(songjang::NAME))
      return go(r.recno(), grid_->current_column());
}

bool DriverStatsPanel::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  // The filter sees the whole application's events, so all but presses and moves on the grid or
  // its children are passed on at once.
  if (!w || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove) ||
      !(w == grid_ || grid_->isAncestorOf(w)))
    return QFrame::eventFilter(watched, e);
  auto* m = static_cast<QMouseEvent*>(e);
  // Screen coordinates are needed because the panel itself moves under the mouse. From 400,300 to
  // 410,295 the panel shifts 10 right and 5 up.
  QPoint now = m->globalPosition().toPoint();
  if (e->type() == QEvent::MouseMove && (m->buttons() & Qt::LeftButton)) {
    move(pos() + now - last_mouse_);
    raise();
  }
  // Updated on presses too, so a drag starts without a jump. If the same move is offered again to
  // a parent widget, the distance is then zero and the panel does not move twice.
  last_mouse_ = now;
  return QFrame::eventFilter(watched, e);
}

}  // namespace station
