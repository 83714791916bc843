// How a grid paints its cells: the colours, font, alignment and text its model gives, drawn
// straight, each text laid out once and kept. The theme's style sheet would look up its rules and
// lay every text out anew for every cell of every paint, which made a page of a long list slower
// to show than a key allows.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace forms {

/// What a cell `width` pixels wide shows of `text` in `font`, and the margin left
/// on either side: three pixels, narrower where the text needs the room, and at least one; a text
/// wider than that is cut with an ellipsis.
struct CellText {
  QString text;
  int margin = 0;
};
CellText fit_in_cell(const QFont& font, const QString& text, int width);
/// The margin a cell leaves at the least on either side of its text.
inline constexpr int least_cell_margin = 1;

class GridCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  /// What the cell at `index` shows: its text, background, font and text colour.
  static QVariantList look(const QModelIndex& index);
  /// Whether the cell at `index` was last painted looking as it looks now.
  bool painted_as_now(const QModelIndex& index) const;
  /// The rows are others now: no cell is known as painted.
  void forget() { painted_.clear(); }

 private:
  struct Shown {
    QStaticText text;
    int margin;
  };
  /// `text` as a cell `width` pixels wide shows it in the painter's font, laid out.
  const Shown& laid_out(const QPainter& painter, const QString& text, int width) const;
  mutable QHash<QString, Shown> laid_out_;
  mutable QHash<QPair<int, int>, QVariantList> painted_;  ///< by row and column
};

}  // namespace forms
