/*
 * Binds a grid to the viewer's copy of a schedule and turns cursor moves, keys, typed digits and
 * menu choices into the on_row and on_order callbacks. Moves go through entered(), which moves the
 * current mark and reports the row; a new mode goes through set_mode(), which writes it to the
 * copy and reports the same way. Rows are reached as record number minus one, so the copy must be
 * numbered from 1 without gaps. After each refill the viewer has to call set_up().
 */
#include "station/screens/past_schedule_grid.h"

#include <QApplication>
#include <QColorDialog>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "common/model/yejung.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "station/rules/past_shipments.h"
#include "station/screens/past_layouts.h"

namespace station {
using forms::Key;

PastScheduleGrid::PastScheduleGrid(forms::Kit& kit, store::Result& copy, bool two_firms, QWidget* parent)
    : QFrame(parent), copy_(copy) {
  setObjectName("Container1");
  setFrameShape(QFrame::Box);
  source_ = std::make_unique<forms::ResultSource>(copy_);
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName("grid3");
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setFixedHeight(24);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  build_grid(*grid_, schedule_layout(two_firms), handlers());
  // The background function reads current_ at every call, so moving the mark needs a redraw but no
  // new colours.
  grid_->set_row_colours({.background =
                              [this](const store::Row& r) {
                                return r.recno() == current_ ? theme::schedule_current : theme::schedule_row;
                              },
                          .text = common::schedule_row_text});
  grid_->on_empty_right_click = [this] {
    QColor chosen = QColorDialog::getColor(grid_->palette().color(QPalette::Base), this);
    if (!chosen.isValid()) return;
    // Appended, because the sheet already holds the font size build_grid set for the editing box.
    // A second choice adds another rule, and among equal rules the last one applies.
    grid_->setStyleSheet(grid_->styleSheet() +
                         QString(" QTableView { background-color: %1; }").arg(chosen.name()));
  };
  selector_ = new QMenu(this);
  selector_->setObjectName("CBOCLIENT");
  for (int i = 0; i < 3; ++i) {
    QAction* a = selector_->addAction(view_mode_items[i]);
    a->setCheckable(true);
    a->setData(i + 1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(grid_);
  grid_->set_source(source_.get());
  // Nothing is reported from here, since on_row can be assigned only after construction.
  set_up();
}

PastScheduleGrid::~PastScheduleGrid() = default;

std::vector<forms::Column> PastScheduleGrid::handlers() {
  std::vector<forms::Column> cols(schedule_layout(false).columns.size());
  for (auto& c : cols) c.on_enter = [this] { entered(); };
  forms::Column& mode = cols[view_mode_column];
  mode.editable = false;
  mode.tooltip = "1 전체보기, 2 거래처별, 3 차량현황";
  mode.on_click = [this] { choose_mode(); };
  mode.on_key = [this](Key k) {
    if (k != Key::enter && k != Key::f4) return false;
    choose_mode();
    return true;
  };
  // A typed 2 sets mode 2 at once, without the menu; anything outside 1 to 3 changes nothing.
  mode.on_typed = [this](QChar c) {
    if (c >= '1' && c <= '3') set_mode(c.digitValue());
  };
  mode.on_right_click = [this] {
    if (auto row = grid_->current_row(); row && on_order) on_order(row->get(yejung::CODE));
  };
  return cols;
}

void PastScheduleGrid::set_up() {
  QWidget* focus = QApplication::focusWidget();
  bool focused = focus && (focus == grid_ || grid_->isAncestorOf(focus));
  grid_->refresh();  // the copy holds another day's rows; the keyboard stays where it was
  // Zero stands for no row: with an empty copy no cursor is placed.
  current_ = copy_.rows().empty() ? 0 : copy_.rows().back().recno();
  // An on_enter raised by place() is dropped while this is set, so a focused grid reports once,
  // through the call below, and an unfocused one not at all.
  quiet_ = true;
  if (current_) grid_->place(current_, 0);
  quiet_ = false;
  if (focused) entered();  // the cursor landed on the last row: the list follows it
  grid_->viewport()->update();
}

void PastScheduleGrid::entered() {
  if (quiet_) return;
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  store::Row& row = copy_.rows().at(at - 1);
  // Worked out afresh on each entry and held in the copy only: YE 60.00 and CH 42.00 give JAN
  // 18.00.
  row[yejung::JAN] = row.get(yejung::YE) - row.get(yejung::CH);
  // Set before the refresh, so that the redraw already paints this row as the current one.
  current_ = at;
  grid_->refresh();
  if (on_row) on_row(row.get(yejung::CODE), row.get(yejung::PRT));
}

void PastScheduleGrid::choose_mode() {
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  int mode = copy_.rows().at(at - 1).get(yejung::PRT);
  for (QAction* a : selector_->actions()) a->setChecked(a->data().toInt() == mode);
  QRect cell = grid_->visualRect(grid_->currentIndex());
  // Mode 2 is the action at index 1. A stored mode outside 1 to 3 checks no entry and preselects
  // none.
  QAction* active = mode >= 1 && mode <= 3 ? selector_->actions().at(mode - 1) : nullptr;
  QAction* chosen = selector_->exec(grid_->viewport()->mapToGlobal(cell.bottomLeft()), active);
  if (chosen) set_mode(chosen->data().toInt());
}

// Choosing the mode the row already has still reports it, so its tickets are listed again.
void PastScheduleGrid::set_mode(int mode) {
  store::RecNo at = grid_->current_recno();
  if (!at) return;
  store::Row& row = copy_.rows().at(at - 1);
  row[yejung::PRT] = mode;
  grid_->refresh();
  if (on_row) on_row(row.get(yejung::CODE), mode);
}

}  // namespace station
