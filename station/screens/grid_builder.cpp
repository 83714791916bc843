#include "station/screens/grid_builder.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

namespace station {
namespace {

/// The widths were drawn for narrower fonts than ours: a column is widened to show its caption
/// and a value as wide as its mask whole, and keeps its width where that is enough.
int fitted(const ColumnSpec& s, const QFont& cells, const QFont& captions) {
  constexpr int padding = 8;
  QString widest = QString(s.mask).replace(QRegularExpression("[9#X!AN]"), "0");
  int needed = std::max(QFontMetrics(cells).horizontalAdvance(widest),
                        QFontMetrics(captions).horizontalAdvance(s.caption));
  return std::max(s.width, needed + padding);
}

/// A name: a text column without a mask, wide enough to give room and show its start.
bool is_name(const ColumnSpec& s) { return !*s.mask && s.width >= 60; }

/// What the columns were widened by comes out of the names, each in step with its width, so that
/// the grid stays as wide as its layout and its last columns in view; a name cut short shows whole
/// in its tooltip.
void keep_layout_width(std::vector<forms::Column>& columns, const GridLayout& layout) {
  int excess = 0, names = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    excess += columns[i].width - layout.columns[i].width;
    if (is_name(layout.columns[i])) names += columns[i].width;
  }
  for (std::size_t i = 0; i < columns.size() && excess > 0 && names > 0; ++i) {
    if (!is_name(layout.columns[i])) continue;
    int w = columns[i].width, cut = (excess * w + names - 1) / names;
    columns[i].width = w - cut;
    excess -= cut;
    names -= w;
  }
}

}  // namespace

int build_grid(forms::Grid& grid, const GridLayout& layout, const std::vector<forms::Column>& handlers) {
  QFont cells = grid.font(), captions = grid.horizontalHeader()->font();
  cells.setPointSize(layout.cell_points);
  captions.setPointSize(layout.caption_points);
  captions.setBold(true);
  std::vector<forms::Column> columns;
  int width = 0;
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const ColumnSpec& s = layout.columns[i];
    forms::Column c = i < handlers.size() ? handlers[i] : forms::Column{};
    c.caption = s.caption;
    c.field = s.field;
    c.mask = s.mask;
    QFont caption = captions;
    if (s.caption_points) caption.setPointSize(s.caption_points);
    c.width = fitted(s, cells, caption);
    c.align = s.align == Align::right ? Qt::AlignRight : Qt::AlignLeft;
    c.header_colour = QColor(0, 0, 255);
    c.header_bold = true;
    c.header_points = s.caption_points;
    columns.push_back(std::move(c));
  }
  keep_layout_width(columns, layout);
  for (const auto& c : columns) width += c.width + 1;
  grid.setFont(cells);
  // The box over the current cell takes its font from the style sheet, not from the grid.
  grid.setStyleSheet(QString("QLineEdit { font-size: %1pt; }").arg(layout.cell_points));
  grid.horizontalHeader()->setFont(captions);
  grid.horizontalHeader()->setMinimumSectionSize(1);  // a narrow column keeps its width
  grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid.horizontalHeader()->setSectionsMovable(false);
  grid.set_columns(std::move(columns));
  if (grid.verticalHeader()->isVisible()) width += grid.verticalHeader()->width();
  if (grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    width += grid.verticalScrollBar()->sizeHint().width();
  width += 2 * grid.frameWidth() + 2;
  // A window narrower than the columns shows them by scrolling; a wider one gives its room to the
  // text columns, so that long names show whole.
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid.spread_room(true);
  return width;
}

}  // namespace station
