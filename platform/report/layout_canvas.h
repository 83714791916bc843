// The layout editor's page: the paper with its margins, each band under a strip naming it, the
// items drawn as they print (fields as their expressions) and the selected one framed.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/layout.h"

namespace report {

class LayoutEditor;

/// The bands in the order they print: title, page header, group headers from the outermost,
/// detail, group footers from the innermost, summary, page footer.
std::vector<int> print_order(const Layout& layout);

/// The ops of band `b`'s items, placed with the band's top left corner at (x, y) mm.
void band_ops(const Band& b, double x, double y, std::vector<Op>& out);

class LayoutCanvas : public QWidget {
 public:
  static constexpr double dots_per_mm = 3.5;
  static constexpr int strip = 16;   ///< pixels of the strip above each band
  static constexpr int margin = 12;  ///< pixels around the paper

  explicit LayoutCanvas(LayoutEditor& editor);
  void relayout();
  /// Where band `b`'s top left corner (at the left margin) is drawn, in pixels.
  QPointF band_origin(int b) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  /// The band under pixel `p` and the point in its millimetres; band -1 when none.
  std::pair<int, QPointF> at(QPointF p) const;

  LayoutEditor& editor_;
  std::vector<int> order_;
  std::vector<double> tops_;  ///< pixel top of each band's area, by band index
  bool dragging_ = false;
  QPointF grabbed_;     ///< where the drag started, mm in the band
  QPointF item_start_;  ///< the item's position then
};

}  // namespace report
