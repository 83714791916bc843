// Captions over runs of a grid's columns ("표면수(%) 입력" over the moisture columns), in rows
// above its column heads, kept over their columns when these are resized or scrolled.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace forms {
class Grid;
}

namespace weighing {

struct GroupHead {
  int row;          ///< 0 the top row
  int first, last;  ///< the grid columns it stands over
  QString caption;
};

class GroupHeads : public QWidget {
 public:
  GroupHeads(forms::Grid& grid, std::vector<GroupHead> heads, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int row_height() const { return fontMetrics().height() + 6; }

  forms::Grid& grid_;
  std::vector<GroupHead> heads_;
};

/// The grid with its group heads above it, as one widget.
QWidget* with_group_heads(forms::Grid& grid, std::vector<GroupHead> heads, QWidget* parent);

}  // namespace weighing
