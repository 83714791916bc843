#include "platform/forms/grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/forms/box.h"
#include "platform/forms/gate.h"
#include "platform/forms/grid_header.h"
#include "platform/forms/grid_model.h"
#include "platform/text/decimal.h"

namespace forms {
namespace {

bool window_reason(Qt::FocusReason r) {
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

bool is_number(store::Type t) {
  return t == store::Type::number || t == store::Type::floating || t == store::Type::integer ||
         t == store::Type::currency;
}

}  // namespace

Grid::Grid(Gate& gate, QWidget* parent)
    : QTableView(parent), gate_(gate), model_(std::make_unique<GridModel>(*this)) {
  setHorizontalHeader(new GridHeader(this));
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
}

Grid::~Grid() = default;

void Grid::run(const std::function<void()>& handler) { gate_.run(handler); }

void Grid::set_source(GridSource* source) {
  close_cell();
  entered_.reset();
  source_ = source;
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

void Grid::show_delete_marks(bool shown) {
  if (shown == marks_shown_) return;
  store::RecNo at = current_recno();
  int column = std::max(0, current_column());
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
  for (int c = 0; c < column_count(); ++c) {
    setColumnWidth(c + mark_columns(), columns_[c].width);
    setColumnHidden(c + mark_columns(), !columns_[c].visible);
  }
}

QString Grid::shown(const store::Row& row, int c) const {
  const Column& col = columns_.at(c);
  if (col.field.isEmpty()) return {};
  int f = row.schema().find(col.field.toStdString());
  if (f < 0) return {};
  const auto& def = row.schema().fields()[f];
  if (is_number(def.type)) {
    text::Decimal d = row.number(f);
    int places = col.mask.isEmpty() ? def.decimals : Mask(col.mask.toStdString(), true).decimals();
    return QString::fromStdString(d.to_string(places));
  }
  return QString::fromStdString(row.text(f));
}

store::RecNo Grid::current_recno() const {
  if (!source_ || !currentIndex().isValid()) return 0;
  const auto& rows = source_->rows();
  int r = currentIndex().row();
  return r >= 0 && r < static_cast<int>(rows.size()) ? rows[r].recno() : 0;
}

std::optional<store::Row> Grid::current_row() const {
  if (!source_ || !currentIndex().isValid()) return std::nullopt;
  int r = currentIndex().row();
  if (r < 0 || r >= static_cast<int>(source_->rows().size())) return std::nullopt;
  return source_->rows()[r];
}

QString Grid::cell_text() const { return cell_ ? cell_->text() : QString(); }

void Grid::set_cell_text(const QString& text) {
  if (cell_) cell_->set_value(text);
}

void Grid::open_cell(const QModelIndex& index) {
  int c = index.column() - mark_columns();
  if (!index.isValid() || c < 0 || !source_) return;
  const Column& col = columns_[c];
  auto* box = new forms::Box(viewport());
  box->setObjectName("Text1");
  box->setFrame(false);
  int f = col.field.isEmpty() ? -1 : source_->schema().find(col.field.toStdString());
  bool number = f >= 0 && is_number(source_->schema().fields()[f].type);
  int bytes = f >= 0 && !number ? source_->schema().fields()[f].length : 0;
  box->set_format(col.mask, number, bytes);
  box->set_value(model_->data(index, Qt::DisplayRole).toString());
  box->setReadOnly(!col.editable);
  // The cell keeps its row's colours; the caret and the selection show where typing goes.
  QVariant bg = model_->data(index, Qt::BackgroundRole), fg = model_->data(index, Qt::ForegroundRole);
  QString colours = "QLineEdit { border: 1px solid #ffd400; padding: 0 2px;";
  if (bg.isValid()) colours += " background: " + bg.value<QColor>().name() + ";";
  if (fg.isValid()) colours += " color: " + fg.value<QColor>().name() + ";";
  box->setStyleSheet(colours + " }");
  box->setToolTip(col.tooltip);
  box->installEventFilter(this);
  connect(box, &forms::Box::key, this, &Grid::key_in_cell);
  setIndexWidget(index, box);
  cell_ = box;
  cell_index_ = index;
}

void Grid::close_cell() {
  if (!cell_) return;
  cell_->removeEventFilter(this);
  disconnect(cell_, nullptr, this, nullptr);
  bool had_focus = cell_->hasFocus();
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
    cell_->set_value(shown(source_->rows()[*i], c));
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
  if (!currentIndex().isValid() || current_column() < 0) return;
  entered_ = Entered{current_recno(), current_column()};
  if (auto& h = columns_[current_column()].on_enter) run(h);
}

void Grid::leave_current(Key last) {
  if (!entered_) return;
  Entered was = *entered_;
  entered_.reset();
  if (auto& h = columns_.at(was.column).on_leave) run([&] { h(last); });
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  bool focused = hasFocus() || (cell_ && cell_->hasFocus());
  store_cell();
  leave_current(last_key_);
  close_cell();
  open_cell(current);
  viewport()->update();
  moved_by_ = last_key_;
  if (focused && cell_) cell_->setFocus(Qt::OtherFocusReason);  // enters the cell
  if (focused && !entered_) enter_current();
  last_key_ = Key::other;
}

void Grid::go(store::RecNo recno, int column) {
  if (!source_ || source_->rows().empty()) return;
  int row = source_->index_of(recno).value_or(0);
  QModelIndex target = model_->index(row, column + mark_columns());
  setFocus(Qt::OtherFocusReason);
  if (target == currentIndex()) {
    if (cell_) cell_->setFocus(Qt::OtherFocusReason);
    if (!entered_) enter_current();
    return;
  }
  setCurrentIndex(target);
  if (cell_) cell_->setFocus(Qt::OtherFocusReason);
  if (!entered_) enter_current();
}

void Grid::refresh() {
  if (!source_) return;
  store::RecNo at = current_recno();
  int column = std::max(0, current_column());
  bool focused = cell_ && cell_->hasFocus();
  bool edited = cell_ && cell_->edited();
  QString typed = cell_ ? cell_->text() : QString();
  int caret = cell_ ? cell_->cursorPosition() : 0;
  close_cell();
  source_->refresh();
  model_->reset();
  lay_out();
  if (source_->rows().empty()) {
    entered_.reset();
    return;
  }
  auto row = source_->index_of(at);
  QModelIndex target = model_->index(row.value_or(0), column + mark_columns());
  QSignalBlocker quiet(selectionModel());  // a refresh is no move of the cursor
  setCurrentIndex(target);
  open_cell(target);
  if (row && edited) cell_->resume(typed, caret);
  if (focused) cell_->setFocus(Qt::OtherFocusReason);
  if (!row && entered_) {
    entered_.reset();
    if (focused) enter_current();
  }
}

bool Grid::move_by_key(Key k) {
  int row = currentIndex().row(), col = current_column();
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
  if (!target.isValid()) return k == Key::up || k == Key::down || k == Key::enter;
  setCurrentIndex(target);
  scrollTo(target);
  return true;
}

void Grid::key_in_cell(QKeyEvent* e) {
  Key k = key_of(*e);
  int col = current_column();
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

void Grid::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  if (cell_) cell_->setFocus(e->reason());
}

bool Grid::eventFilter(QObject* watched, QEvent* e) {
  if (watched != cell_) return QTableView::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      if (!window_reason(static_cast<QFocusEvent*>(e)->reason()) && !entered_) enter_current();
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
      int c = current_column();
      if (c >= 0 && m->button() == Qt::RightButton && columns_[c].on_right_click) {
        run(columns_[c].on_right_click);
        return true;
      }
      if (c >= 0 && m->button() == Qt::LeftButton && columns_[c].on_click) run(columns_[c].on_click);
      break;
    }
    case QEvent::MouseButtonDblClick: {
      int c = current_column();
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
    const store::Row& row = source_->rows().at(at.row());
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
