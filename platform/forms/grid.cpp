#include "platform/forms/grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/gate.h"
#include "platform/forms/grid_cells.h"
#include "platform/forms/grid_header.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/place_words.h"
#include "platform/text/decimal.h"
#include "platform/text/failure.h"

namespace forms {
namespace {

bool window_reason(Qt::FocusReason r) {
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

/// The widget has the keyboard, or will have it when its window is active again: a picker or a
/// message box standing over the grid does not take the cell's place in its own window.
bool holds_focus(const QWidget* w) { return w && w->window()->focusWidget() == w; }

bool is_number(store::Type t) {
  return t == store::Type::number || t == store::Type::floating || t == store::Type::integer ||
         t == store::Type::currency;
}

}  // namespace

Grid::Grid(Gate& gate, QWidget* parent)
    : QTableView(parent), gate_(gate), model_(std::make_unique<GridModel>(*this)) {
  setHorizontalHeader(new GridHeader(this));
  cells_ = new GridCells(this);
  setItemDelegate(cells_);
  connect(model_.get(), &QAbstractItemModel::modelReset, this, [this] { cells_->forget(); });
  setModel(model_.get());
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setFixedWidth(12);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    int c = section - mark_columns();
    if (c >= 0 && columns_[c].on_header_click) run(columns_[c].on_header_click);
  });
  focus_watch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focus_moved(now); });
}

Grid::~Grid() {
  disconnect(focus_watch_);  // the widget's own teardown moves the focus
  if (source_) std::erase(source_->grids_, this);
}

void Grid::run(const std::function<void()>& handler) { gate_.run(handler); }

void Grid::tell_damage(const text::Failure& failure, const std::string& what) {
  if (!told_.insert(what).second) return;
  QTimer::singleShot(0, this, [this, failure] {
    gate_.run({.screen = screen_of(this), .action = "표의 자료 보이기"}, [&failure] { throw failure; });
  });
}

void Grid::set_source(GridSource* source) {
  close_cell();
  entered_.reset();
  if (source_) std::erase(source_->grids_, this);
  source_ = source;
  if (source_) source_->grids_.push_back(this);
  model_->reset();
  lay_out();
}

void Grid::set_columns(std::vector<Column> columns) {
  close_cell();
  entered_.reset();
  columns_ = std::move(columns);
  model_->reset();
  lay_out();
}

void Grid::set_row_colours(RowColours colours) {
  colours_ = std::move(colours);
  viewport()->update();
}

void Grid::set_cell_colour(QColor colour) {
  cell_colour_ = colour;
  restyle_cell();
}

void Grid::restyle_cell() {
  if (!cell_ || !cell_index_.isValid()) return;
  const Column& col = columns_[cell_index_.column() - mark_columns()];
  cell_->setReadOnly(!col.editable || col.check);
  // The cell keeps its row's colours (or the colour set for it), in a style sheet of the box's
  // own since the theme's style sheet outweighs a palette; a thin frame shows where typing goes.
  QVariant bg = model_->data(cell_index_, Qt::BackgroundRole);
  QVariant fg = model_->data(cell_index_, Qt::ForegroundRole);
  if (col.typing_background) bg = *col.typing_background;
  if (col.typing_text) fg = *col.typing_text;
  QColor back = cell_colour_.isValid() ? cell_colour_ : bg.isValid() ? bg.value<QColor>() : QColor(Qt::white);
  QColor text = fg.isValid() ? fg.value<QColor>() : QColor(Qt::black);
  // A grid disabled of its own (only shown) takes no typing, so it shows no frame either; one
  // disabled with its form while another is open keeps it.
  bool shown_only = testAttribute(Qt::WA_ForceDisabled);
  // A colour set for the cell holds for its selected text too, which is what typing replaces.
  QString selection =
      cell_colour_.isValid()
          ? QString(" selection-background-color: %1; selection-color: %2;").arg(back.name(), text.name())
          : QString();
  // A cell too narrow for its mask inside the box's padding and Qt's own margins gives the text
  // every pixel within the frame, so that a figure shows whole while it is typed as when painted.
  constexpr int typing_sides = 2 * (1 + 2 + 2) + 1;  // frame, padding, Qt's margin; the cursor
  int c = cell_index_.column() - mark_columns();
  bool tight = mask_width(c) - 2 * least_cell_margin + typing_sides > columnWidth(cell_index_.column());
  cell_->setTextMargins(tight ? QMargins(-2, 0, -2, 0) : QMargins());
  cell_->setStyleSheet(
      QString("QLineEdit { border: 1px solid %3; padding: %5; background: %1; color: %2;%4 }")
          .arg(back.name(), text.name(), shown_only ? back.name() : QString("#ffd400"), selection,
               tight ? QString("0") : QString("0 2px")));
  cell_->setToolTip(col.tooltip);
}

void Grid::show_delete_marks(bool shown) {
  if (shown == marks_shown_) return;
  store::RecNo at = at_recno();
  int column = std::max(0, at_column());
  close_cell();
  marks_shown_ = shown;
  model_->reset();
  lay_out();
  if (at) {
    if (auto i = source_->index_of(at)) setCurrentIndex(model_->index(*i, column + mark_columns()));
  }
}

void Grid::lay_out() {
  if (marks_shown_) setColumnWidth(0, 18);
  int fixed = marks_shown_ ? 18 : 0, text = 0;
  auto spreads = [&](const Column& col) { return col.visible && col.mask.isEmpty() && !col.check; };
  for (const auto& col : columns_) {
    if (!col.visible) continue;
    fixed += col.width;
    if (spreads(col)) text += col.width;
  }
  int extra = spread_ && text > 0 ? std::max(0, viewport()->width() - fixed) : 0;
  for (int c = 0; c < column_count(); ++c) {
    const Column& col = columns_[c];
    int width = col.width + (spreads(col) ? extra * col.width / text : 0);
    setColumnWidth(c + mark_columns(), width);
    setColumnHidden(c + mark_columns(), !col.visible);
  }
}

int Grid::mask_width(int c) const {
  const Column& col = columns_.at(c);
  if (col.mask.isEmpty()) return 0;
  QString widest = col.mask;
  widest.replace('#', '9');                   // a digit or a blank, and the digit is the wider
  QFont cells = col.bold ? QFont() : font();  // as the cells are painted
  cells.setBold(col.bold);
  return static_cast<int>(std::ceil(QFontMetricsF(cells).horizontalAdvance(widest))) + 2 * least_cell_margin;
}

void Grid::spread_room(bool on) {
  spread_ = on;
  lay_out();
}

void Grid::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) restyle_cell();
}

void Grid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (spread_) lay_out();
}

QString Grid::shown(const store::Row& row, int c) const {
  const Column& col = columns_.at(c);
  if (col.display) return col.display(row);
  if (col.field.isEmpty()) return {};
  int f = row.schema().find(col.field.toStdString());
  if (f < 0) return {};
  const auto& def = row.schema().fields()[f];
  if (col.check) return row.number(f) == text::Decimal{} ? QStringLiteral("☐") : QStringLiteral("☑");
  if (is_number(def.type)) {
    text::Decimal d = row.number(f);
    int places = col.mask.isEmpty() ? def.decimals : Mask(col.mask.toStdString(), true).decimals();
    return QString::fromStdString(d.to_string(places));
  }
  QString stored = QString::fromStdString(row.text(f));
  if (col.mask.isEmpty() || col.shows_stored || stored.trimmed().isEmpty()) return stored;
  Mask mask(col.mask.toStdString(), false);
  if (def.type == store::Type::text) mask.fit_field(def.length, def.decimals);
  // A longer stored text shows as far as the mask reaches; the blanks of its empty places do not.
  QString shown = masked_view(mask, stored);
  while (shown.endsWith(' ')) shown.chop(1);
  return shown;
}

store::RecNo Grid::current_recno() const { return leaving_ ? leaving_->recno : at_recno(); }

int Grid::current_column() const { return leaving_ ? leaving_->column : at_column(); }

std::optional<store::Row> Grid::current_row() const {
  if (!leaving_) return at_row();
  auto i = source_ ? source_->index_of(leaving_->recno) : std::nullopt;
  return i ? std::optional(source_->row(*i)) : std::nullopt;
}

store::RecNo Grid::at_recno() const {
  if (!source_ || !currentIndex().isValid()) return 0;
  int r = currentIndex().row();
  return r >= 0 && r < static_cast<int>(source_->size()) ? source_->recno(r) : 0;
}

int Grid::at_column() const { return currentIndex().column() - mark_columns(); }

std::optional<store::Row> Grid::at_row() const {
  if (!source_ || !currentIndex().isValid()) return std::nullopt;
  int r = currentIndex().row();
  if (r < 0 || r >= static_cast<int>(source_->size())) return std::nullopt;
  return source_->row(r);
}

bool Grid::form_disabled() const {
  for (const QWidget* w = this; w; w = w->parentWidget())
    if (auto* f = qobject_cast<const Form*>(w); f && !f->input_enabled()) return true;
  return false;
}

QString Grid::cell_text() const { return cell_ ? cell_->text() : QString(); }

void Grid::type_cell_text(const QString& text) {
  if (cell_) cell_->resume(text, static_cast<int>(text.size()));
}

bool Grid::cell_edited() const { return cell_ && cell_->edited(); }

void Grid::set_cell_text(const QString& text) {
  if (cell_) cell_->set_value(text);
}

void Grid::open_cell(const QModelIndex& index) {
  int c = index.column() - mark_columns();
  if (!index.isValid() || c < 0 || !source_) return;
  const Column& col = columns_[c];
  // The grid has one box, over its current cell; one left behind by a move the view made on its
  // own (a reset while the rows were re-sorted) would stand over another row's value.
  for (auto* stale : viewport()->findChildren<forms::Box*>(QString(), Qt::FindDirectChildrenOnly)) {
    stale->hide();
    stale->deleteLater();
  }
  auto* box = new forms::Box(viewport());
  box->setObjectName("Text1");
  box->setFrame(false);
  int f = col.field.isEmpty() ? -1 : source_->schema().find(col.field.toStdString());
  if (f >= 0) {
    box->set_field(col.mask, source_->schema().fields()[f], !col.shows_stored);
  } else {
    box->set_format(col.mask, false, 0, !col.shows_stored);
  }
  box->set_value(model_->data(index, Qt::DisplayRole).toString());
  if (col.align) box->setAlignment(col.align | Qt::AlignVCenter);
  if (col.check) box->setAlignment(Qt::AlignCenter);
  box->setAttribute(Qt::WA_InputMethodEnabled, col.input_method);
  box->installEventFilter(this);
  connect(box, &forms::Box::key, this, &Grid::key_in_cell);
  connect(box, &forms::Box::typed, this, [this, c](const QString& text) {
    if (columns_[c].on_typed && !text.isEmpty()) run([&] { columns_[c].on_typed(text[0]); });
  });
  setIndexWidget(index, box);
  cell_ = box;
  cell_index_ = index;
  restyle_cell();
}

void Grid::close_cell() {
  if (!cell_) return;
  cell_->removeEventFilter(this);
  disconnect(cell_, nullptr, this, nullptr);
  bool had_focus = holds_focus(cell_);
  if (cell_index_.isValid()) {
    setIndexWidget(cell_index_, nullptr);  // deletes the box
  } else {
    cell_->deleteLater();
  }
  cell_ = nullptr;
  if (had_focus) QTableView::setFocus(Qt::OtherFocusReason);
}

void Grid::write(store::RecNo recno, std::string_view field, const store::Value& value) {
  int f = source_->schema().column(field, source_->schema().origin());
  source_->write(recno, f, value);
  auto i = source_->index_of(recno);
  if (!i) return;
  model_->changed(*i);
  int c = current_column();
  if (cell_ && current_recno() == recno && c >= 0 && columns_[c].field.toStdString() == field &&
      !cell_->edited())
    cell_->set_value(shown(source_->row(*i), c));
}

void Grid::toggle_check() {
  int c = at_column();
  store::RecNo recno = at_recno();
  auto row = at_row();
  if (c < 0 || !recno || !row || !columns_[c].check || !columns_[c].editable) return;
  int f = source_->schema().column(columns_[c].field.toStdString(), source_->schema().origin());
  bool on = row->number(f) != text::Decimal{};
  run([&] { write(recno, columns_[c].field.toStdString(), text::Decimal(on ? 0 : 1)); });
}

void Grid::write(store::RecNo recno, const std::vector<std::pair<std::string, store::Value>>& fields) {
  std::vector<std::pair<int, store::Value>> columns;
  columns.reserve(fields.size());
  for (const auto& [field, value] : fields)
    columns.emplace_back(source_->schema().column(field, source_->schema().origin()), value);
  source_->write_fields(recno, columns);
  if (auto i = source_->index_of(recno)) model_->changed(*i);
  if (cell_ && current_recno() == recno && !cell_->edited()) restyle_cell();
}

void Grid::store_cell() {
  if (!cell_ || !cell_->edited() || !entered_ || !source_) return;
  const Column& col = columns_.at(entered_->column);
  if (!col.stores) return;
  int f = col.field.isEmpty() ? -1 : source_->schema().find(col.field.toStdString());
  QString v = cell_->value();
  store::RecNo recno = entered_->recno;
  if (f < 0) return;
  bool number = is_number(source_->schema().fields()[f].type);
  run([&] {
    if (number) {
      source_->write(recno, f, text::Decimal::from_text(v.toStdString()));
    } else {
      source_->write(recno, f, v.toStdString());
    }
  });
  if (auto i = source_->index_of(recno)) model_->changed(*i);
}

void Grid::enter_current() {
  if (!currentIndex().isValid() || at_column() < 0) return;
  entered_ = Entered{at_recno(), at_column()};
  if (auto& h = columns_[at_column()].on_enter) run(h);
}

void Grid::leave_current(Key last) {
  if (!entered_) return;
  Entered was = *entered_;
  entered_.reset();
  auto& h = columns_.at(was.column).on_leave;
  if (!h) return;
  leaving_ = was;
  run([&] { h(last); });
  leaving_.reset();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  bool focused = hasFocus() || (cell_ && cell_->hasFocus());
  store_cell();
  leave_current(last_key_);
  if (currentIndex() != current) {
    // The leave handler refreshed the rows or moved the cursor, and opened the cell it stands on:
    // a box opened here, away from the view's current cell, would have its focus move the
    // cursor back, and the leave handler run again, in a loop.
    last_key_ = Key::other;
    return;
  }
  close_cell();
  open_cell(current);
  viewport()->update();
  moved_by_ = last_key_;
  if (focused && form_disabled()) {
    enter_on_return_ = true;  // the leave handler opened a picker or another form
  } else {
    if (focused && cell_) cell_->setFocus(Qt::OtherFocusReason);  // enters the cell
    if (focused && !entered_) enter_current();
  }
  last_key_ = Key::other;
}

void Grid::go(store::RecNo recno, int column) {
  if (!source_ || source_->empty()) return;
  setFocus(Qt::OtherFocusReason);
  // Taking the focus runs the leave handler of the box that had it, which may have put the rows
  // in another order: the record's place is looked up afterwards.
  if (source_->empty()) return;
  int row = source_->index_of(recno).value_or(0);
  QModelIndex target = model_->index(row, column + mark_columns());
  if (target == currentIndex()) {
    if (cell_) cell_->setFocus(Qt::OtherFocusReason);
    if (!entered_) enter_current();
    return;
  }
  setCurrentIndex(target);
  if (cell_) cell_->setFocus(Qt::OtherFocusReason);
  if (!entered_) enter_current();
}

void Grid::place(store::RecNo recno, int column) {
  if (!source_ || source_->empty()) return;
  int row = source_->index_of(recno).value_or(0);
  QModelIndex target = model_->index(row, column + mark_columns());
  if (hasFocus() || (cell_ && cell_->hasFocus())) return go(recno, column);
  store_cell();
  leave_current(Key::other);
  setCurrentIndex(target);
  scrollTo(target);
}

QVariantList Grid::look(int row) const {
  QVariantList look;
  if (row < 0) return look;
  for (int c = 0; c < model_->columnCount(); ++c) {
    QModelIndex i = model_->index(row, c);
    for (int role : {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole})
      look << model_->data(i, role);
  }
  return look;
}

bool Grid::repaint_rows(std::size_t rows_before, const std::optional<store::Row>& was,
                        const QVariantList& looked) {
  if (!was || !cell_ || source_->size() != rows_before) return false;
  auto found = source_->find_again(*was);
  int current = currentIndex().row();
  if (!found || !found->same || found->index != current || look(current) != looked) return false;
  if (entered_) entered_->recno = source_->recno(found->index);
  // Only the rows in view that would not look as they were painted are painted again.
  int top = rowAt(0), bottom = rowAt(viewport()->height() - 1);
  int left = columnAt(0), right = columnAt(viewport()->width() - 1);
  if (top < 0) return true;
  if (bottom < 0) bottom = model_->rowCount() - 1;
  if (right < 0) right = model_->columnCount() - 1;
  for (int r = top; r <= bottom; ++r)
    for (int c = std::max(0, left); c <= right; ++c)
      if (!isColumnHidden(c) && !cells_->painted_as_now(model_->index(r, c))) {
        model_->changed(r);
        break;
      }
  verticalHeader()->viewport()->update();
  return true;
}

void Grid::refresh() {
  if (!source_) return;
  std::optional<store::Row> was = at_row();
  int column = std::max(0, at_column());
  bool focused = holds_focus(cell_);
  bool edited = cell_ && cell_->edited();
  QString typed = cell_ ? cell_->text() : QString();
  int caret = cell_ ? cell_->cursorPosition() : 0;
  std::size_t rows_before = source_->size();
  QVariantList looked = look(currentIndex().row());
  source_->refresh();  // first: when the rows cannot be read, the grid stays as it was
  if (repaint_rows(rows_before, was, looked)) return;
  close_cell();
  model_->reset();
  lay_out();
  if (source_->empty()) {
    entered_.reset();
    return;
  }
  auto found = was ? source_->find_again(*was) : std::nullopt;
  bool same = found && found->same;
  if (same && entered_) entered_->recno = source_->recno(found->index);  // typing follows its row
  QModelIndex target = model_->index(found ? found->index : 0, column + mark_columns());
  QSignalBlocker quiet(selectionModel());  // a refresh is no move of the cursor
  setCurrentIndex(target);
  open_cell(target);
  if (focused) cell_->setFocus(Qt::OtherFocusReason);
  if (same && edited) cell_->resume(typed, caret);  // after the focus, which would select it all
  if (!found && entered_) {
    entered_.reset();
    if (focused) enter_current();
  } else if (!same && entered_) {
    // Another row took the cell's place under the cursor: what the cell was entered for is
    // gone, and a click on it enters it for the row it holds now.
    entered_.reset();
  }
}

bool Grid::move_by_key(Key k) {
  int row = currentIndex().row(), col = at_column();
  auto next_visible = [&](int from, int step) {
    for (int c = from + step; c >= 0 && c < column_count(); c += step)
      if (columns_[c].visible) return c;
    return -1;
  };
  QModelIndex target;
  if (k == Key::enter || k == Key::tab || k == Key::right) {
    int c = next_visible(col, 1);
    if (c >= 0) {
      target = model_->index(row, c + mark_columns());
    } else if (k != Key::right && row + 1 < model_->rowCount()) {
      target = model_->index(row + 1, next_visible(-1, 1) + mark_columns());
    }
  } else if (k == Key::backtab || k == Key::left) {
    int c = next_visible(col, -1);
    if (c >= 0) target = model_->index(row, c + mark_columns());
  } else if (k == Key::up && row > 0) {
    target = model_->index(row - 1, col + mark_columns());
  } else if (k == Key::down && row + 1 < model_->rowCount()) {
    target = model_->index(row + 1, col + mark_columns());
  }
  if (!target.isValid()) {
    // The last cell of the last row: Enter and Tab still store what was typed, in place.
    if ((k == Key::enter || k == Key::tab) && cell_ && cell_->edited()) {
      store_cell();
      if (auto r = at_row()) cell_->set_value(shown(*r, col));
    }
    return k == Key::up || k == Key::down || k == Key::enter;
  }
  setCurrentIndex(target);
  scrollTo(target);
  return true;
}

void Grid::key_in_cell(QKeyEvent* e) {
  Key k = key_of(*e);
  int col = at_column();
  if (col >= 0 && columns_[col].on_key) {
    bool used = false;
    run([&] { used = columns_[col].on_key(k); });
    if (used) {
      e->accept();
      return;
    }
  }
  bool at_edge = cell_ && (k == Key::left ? cell_->cursorPosition() == 0
                                          : cell_->cursorPosition() >= cell_->text().size());
  bool moves = k == Key::enter || k == Key::tab || k == Key::backtab || k == Key::up || k == Key::down ||
               ((k == Key::left || k == Key::right) && (at_edge || !cell_->edited()));
  if (!moves) return;
  last_key_ = k;
  if (move_by_key(k)) e->accept();
  last_key_ = Key::other;
}

void Grid::focus_moved(QWidget* now) {
  // The keyboard was sent elsewhere in this window while another one (a question) stood over it:
  // the cell saw no focus-out then, and is left now that the window shows where the keyboard went.
  if (!entered_ || leaving_ || !now || now->window() != window() || now == this || isAncestorOf(now)) return;
  store_cell();
  leave_current(Key::other);
}

void Grid::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  if (!cell_) return;
  if (e->reason() != Qt::MouseFocusReason) return cell_->setFocus(e->reason());
  // A click on a cell gives the grid the keyboard before it moves the cursor there: the cell the
  // cursor stands on now is entered only when the click leaves the cursor on it.
  clicked_in_ = true;
  cell_->setFocus(e->reason());
  clicked_in_ = false;
  QTimer::singleShot(0, this, [this] {
    if (!entered_ && holds_focus(cell_)) enter_current();
  });
}

bool Grid::eventFilter(QObject* watched, QEvent* e) {
  if (watched != cell_) return QTableView::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      if (leaving_) break;  // a leave that refreshes: its move enters the cell once the leave is done
      if (clicked_in_) break;
      if ((enter_on_return_ || !window_reason(static_cast<QFocusEvent*>(e)->reason())) && !entered_)
        enter_current();
      enter_on_return_ = false;
      break;
    case QEvent::FocusOut: {
      auto reason = static_cast<QFocusEvent*>(e)->reason();
      QWidget* to = QApplication::focusWidget();
      bool inside = to && (to == this || isAncestorOf(to));
      if (!window_reason(reason) && !inside) {
        store_cell();
        leave_current(reason == Qt::TabFocusReason       ? Key::tab
                      : reason == Qt::BacktabFocusReason ? Key::backtab
                                                         : Key::other);
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (!entered_) enter_current();  // the cell kept the keyboard while its row was replaced
      int c = at_column();
      if (c >= 0 && m->button() == Qt::RightButton && columns_[c].on_right_click) {
        run(columns_[c].on_right_click);
        return true;
      }
      if (c >= 0 && m->button() == Qt::LeftButton) {
        toggle_check();
        if (columns_[c].on_click) run(columns_[c].on_click);
      }
      break;
    }
    case QEvent::ContextMenu:
      // The right button is the column's own: the box's copy-and-paste menu would stand over it.
      if (at_column() >= 0 && columns_[at_column()].on_right_click) return true;
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space && at_column() >= 0 &&
          columns_[at_column()].check) {
        toggle_check();
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick: {
      int c = at_column();
      if (c >= 0 && columns_[c].on_double_click) {
        run(columns_[c].on_double_click);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QTableView::eventFilter(watched, e);
}

void Grid::mousePressEvent(QMouseEvent* e) {
  QModelIndex at = indexAt(e->pos());
  if (!at.isValid()) {
    if (e->button() == Qt::RightButton && on_empty_right_click) run(on_empty_right_click);
    QTableView::mousePressEvent(e);
    return;
  }
  if (marks_shown_ && at.column() == 0 && e->button() == Qt::LeftButton) {
    const store::Row& row = source_->row(at.row());
    store::RecNo recno = row.recno();
    run([&] { source_->set_deleted(recno, !row.deleted()); });
    model_->changed(at.row());
    if (on_mark_toggled) run([&] { on_mark_toggled(recno); });
    return;
  }
  if (at != currentIndex()) {
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(at);
  }
  int c = at.column() - mark_columns();
  if (c < 0) return;
  if (e->button() == Qt::RightButton && columns_[c].on_right_click) run(columns_[c].on_right_click);
  if (e->button() == Qt::LeftButton) toggle_check();
  if (e->button() == Qt::LeftButton && columns_[c].on_click) run(columns_[c].on_click);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* e) {
  QModelIndex at = indexAt(e->pos());
  if (!at.isValid()) {
    if (on_empty_double_click) run(on_empty_double_click);
    return;
  }
  int c = at.column() - mark_columns();
  if (c >= 0 && columns_[c].on_double_click) run(columns_[c].on_double_click);
}

}  // namespace forms
