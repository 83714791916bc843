// The grid of forms: an item view on a table or a result, whose current cell is always a box
// that the operator types into. Each column has its caption, field, mask, width, tooltip and its
// handlers for the cell gaining and losing the cursor, keys, clicks, double-clicks and right-clicks.
// Enter and leave fire once each, only when the operator or the code moves the cursor, never
// when another window comes and goes. A typed value is written when its cell is left.
#pragma once

#include <QColor>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/forms/grid_source.h"
#include "platform/forms/keys.h"

namespace text {
class Failure;
}

class QKeyEvent;

namespace forms {

class Box;
class Gate;
class GridCells;
class GridModel;

struct Column {
  QString caption;
  QString field;  ///< field name in the rows; empty for a column the screen fills itself
  /// What a column without a field shows of its row (its record number, say).
  std::function<QString(const store::Row&)> display;
  QString mask;  ///< typing mask; numbers also take their shown places from it
  /// The cell opens on the stored text as it is, not laid into the mask: a code stored in
  /// another form than it is typed.
  bool shows_stored = false;
  int width = 80;  ///< pixels
  bool editable = true;
  bool visible = true;
  /// Whether a typed value is written into the field when the cell is left; a cell whose typing
  /// only means something to its own handler (a code looked up on Enter) leaves it false.
  bool stores = true;
  /// A number field of 0 and 1 shown as a check box; a click or Space on the cell toggles it.
  bool check = false;
  /// False: the keyboard's input method (Korean composition) is off while the cell is typed.
  bool input_method = true;
  /// The column's own cell colour over the row's colours (the column a list is ordered by).
  std::optional<QColor> cell_background;
  /// The current cell's own colours while it is being typed into, over the row's.
  std::optional<QColor> typing_background, typing_text;
  std::optional<QColor> header_background;  ///< the head's own colour, grouping columns
  /// Qt::AlignLeft or Qt::AlignRight for the cells and their box; none: numbers go right, the rest left.
  Qt::Alignment align = {};
  QString tooltip;
  /// Back colour of the column's cells where the row colours give none (an invalid colour).
  QColor background;
  /// The column's own colours of each row, over the row colours; an invalid colour leaves them.
  std::function<QColor(const store::Row&)> row_background, row_text;
  bool bold = false;
  /// Caption colour (invalid: the theme's), weight and size in points (0: the head's own).
  QColor header_colour;
  bool header_bold = false;
  int header_points = 0;
  /// The cell gained the cursor.
  std::function<void()> on_enter;
  /// The cell lost the cursor; `last` is the key that moved it (Key::other for a click or code).
  std::function<void(Key last)> on_leave;
  /// A key in the cell; return true when it was used.
  std::function<bool(Key key)> on_key;
  /// A character typed into a cell that is not edited as text (a confirm digit, say).
  std::function<void(QChar typed)> on_typed;
  std::function<void()> on_click;
  std::function<void()> on_double_click;
  std::function<void()> on_right_click;
  std::function<void()> on_header_click;
};

/// Colours of a row, asked for whenever the grid paints it.
struct RowColours {
  std::function<QColor(const store::Row&)> background;
  std::function<QColor(const store::Row&)> text;
};

class Grid : public QTableView {
  Q_OBJECT

 public:
  Grid(Gate& gate, QWidget* parent = nullptr);
  ~Grid() override;

  void set_source(GridSource* source);
  GridSource* source() const { return source_; }
  void set_columns(std::vector<Column> columns);
  Column& column(int c) { return columns_.at(c); }
  int column_count() const { return static_cast<int>(columns_.size()); }
  /// The least width of column `c` that shows its whole mask in its cells' font (0 without one).
  int mask_width(int c) const;
  void set_row_colours(RowColours colours);
  const RowColours& row_colours() const { return colours_; }
  /// Back colour of the current cell's box and of the text selected in it; an invalid colour
  /// leaves the box to the row and column colours.
  void set_cell_colour(QColor colour);
  /// Applies the current column's editability, tooltip and colours to the open cell again, after
  /// the screen changed them; what is being typed stays.
  void restyle_cell();
  /// Shows or hides the column of delete marks; a click on a mark toggles its row.
  void show_delete_marks(bool shown);
  /// Double-click and right-click on the grid where there is no cell.
  std::function<void()> on_empty_double_click;
  std::function<void()> on_empty_right_click;
  /// The row's label at the left edge (a slot number, say); none shows nothing.
  std::function<QString(int row)> row_label;
  /// Called after the mark of a row was toggled.
  std::function<void(store::RecNo)> on_mark_toggled;

  /// Reads the rows afresh; the cursor stays on its row (as the source finds it again) and what
  /// is being typed stays, to be written into that row.
  void refresh();
  /// Re-applies widths and visibility after the screen changed its columns.
  void lay_out();
  /// Whether the room beyond the columns' widths, in a window larger than its first size, goes
  /// to the text columns, each in proportion to its width.
  void spread_room(bool on);

  /// Record number of the current row (0 when the grid has no rows) and the current column.
  /// While a leave handler runs they are the cell being left, wherever the cursor is going.
  store::RecNo current_recno() const;
  int current_column() const;
  /// The current row as the snapshot holds it (the row being left, in a leave handler).
  std::optional<store::Row> current_row() const;
  /// Moves the cursor (leave and enter fire) and gives the grid the keyboard.
  void go(store::RecNo recno, int column);
  void go_column(int column) { go(current_recno(), column); }
  /// Moves the cursor without taking the keyboard; enter fires once the grid gets it.
  void place(store::RecNo recno, int column);
  /// The text in the current cell's box ("Column2.Text1" of the screens).
  QString cell_text() const;
  /// True when the operator typed into the current cell since it was entered.
  bool cell_edited() const;
  void set_cell_text(const QString& text);
  /// Puts `text` into the current cell as though the operator had typed it.
  void type_cell_text(const QString& text);
  /// Text shown for field `column` of `row`.
  QString shown(const store::Row& row, int column) const;
  /// Writes `value` into field `field` of record `recno` and repaints its row; the current
  /// cell's box shows it too when it stands on that field.
  void write(store::RecNo recno, std::string_view field, const store::Value& value);
  /// Writes several fields of record `recno` as one change.
  void write(store::RecNo recno, const std::vector<std::pair<std::string, store::Value>>& fields);
  /// The key that moved the cursor into the current cell (Key::other for a click or code).
  Key moved_by() const { return moved_by_; }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class GridModel;
  int mark_columns() const { return marks_shown_ ? 1 : 0; }
  void open_cell(const QModelIndex& index);
  void close_cell();
  void store_cell();
  void enter_current();
  void leave_current(Key last);
  void focus_moved(QWidget* now);
  void key_in_cell(QKeyEvent* event);
  void toggle_check();
  bool move_by_key(Key key);
  void run(const std::function<void()>& handler);
  /// Shows the error dialog for `failure` once the running paint is over, once for each `what`
  /// (a file's field), however many of its cells are damaged.
  void tell_damage(const text::Failure& failure, const std::string& what);

  Gate& gate_;
  std::set<std::string> told_;  ///< the damage already told
  GridSource* source_ = nullptr;
  std::unique_ptr<GridModel> model_;
  GridCells* cells_ = nullptr;  ///< paints the cells and knows how each was painted
  std::vector<Column> columns_;
  QMetaObject::Connection focus_watch_;  ///< cut before the grid is taken apart
  RowColours colours_;
  QColor cell_colour_;
  bool marks_shown_ = false;
  bool spread_ = false;
  forms::Box* cell_ = nullptr;        ///< the box over the current cell
  QPersistentModelIndex cell_index_;  ///< where it stands
  struct Entered {
    store::RecNo recno;
    int column;
  };
  std::optional<Entered> entered_;  ///< the cell whose enter fired and whose leave has not
  /// Where the cursor stands, also while a leave handler runs.
  store::RecNo at_recno() const;
  int at_column() const;
  std::optional<store::Row> at_row() const;
  /// What row `row` shows: each cell's text, colours and font.
  QVariantList look(int row) const;
  /// After the source was read afresh: when it holds as many rows and the cursor's row stands
  /// where it stood, looking as `looked`, the rows are painted again and the cell being typed
  /// in, the cursor and the selection stay as they are (an input method's syllable too).
  bool repaint_rows(std::size_t rows_before, const std::optional<store::Row>& was,
                    const QVariantList& looked);
  bool form_disabled() const;       ///< the form holding the grid waits for one it opened
  std::optional<Entered> leaving_;  ///< the cell whose leave handler is running
  /// A leave handler opened a window over the grid: the cell the cursor went to is entered
  /// when the keyboard comes back.
  bool enter_on_return_ = false;
  bool clicked_in_ = false;  ///< a click is giving the grid the keyboard: the cell waits to be entered
  Key last_key_ = Key::other;
  Key moved_by_ = Key::other;
};

}  // namespace forms
