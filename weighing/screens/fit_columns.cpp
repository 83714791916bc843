#include "weighing/screens/fit_columns.h"

#include <QEvent>
#include <QObject>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/forms/grid.h"

namespace weighing {
namespace {

/// The widths of columns of the widths `own` in `room` pixels.
std::vector<int> fitted_widths(const std::vector<int>& own, int room, double floor) {
  int total = std::accumulate(own.begin(), own.end(), 0);
  if (total <= 0) return own;
  double scale = std::max(floor, static_cast<double>(room) / total);
  std::vector<int> out;
  int given = 0, so_far = 0;
  for (int w : own) {  // rounding each running sum keeps the total at room when they fit
    so_far += w;
    int upto = static_cast<int>(so_far * scale);
    out.push_back(upto - given);
    given = upto;
  }
  return out;
}

class Fitter : public QObject {
 public:
  explicit Fitter(forms::Grid& grid, double floor) : QObject(&grid), grid_(grid), floor_(floor) {
    grid.viewport()->installEventFilter(this);
    // The grid lays its columns out afresh after new columns or rows; fit them once it has.
    connect(
        grid.model(), &QAbstractItemModel::modelReset, this, [this] { fit(); }, Qt::QueuedConnection);
    fit();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit();
    return false;
  }

 private:
  void fit() {
    int marks = grid_.model()->columnCount() - grid_.column_count();
    int room = grid_.viewport()->width();
    for (int m = 0; m < marks; ++m) room -= grid_.columnWidth(m);
    std::vector<int> own;
    own.reserve(static_cast<std::size_t>(grid_.column_count()));
    for (int c = 0; c < grid_.column_count(); ++c)
      own.push_back(grid_.column(c).visible ? grid_.column(c).width : 0);
    auto widths = fitted_widths(own, room, floor_);
    for (int c = 0; c < grid_.column_count(); ++c)
      if (own[static_cast<std::size_t>(c)] > 0)  // a figure is never cut: the grid scrolls first
        grid_.setColumnWidth(c + marks, std::max(widths[static_cast<std::size_t>(c)], grid_.mask_width(c)));
  }

  forms::Grid& grid_;
  double floor_;
};

}  // namespace

void fit_columns(forms::Grid& grid, double floor) { new Fitter(grid, floor); }

}  // namespace weighing
