// The per-driver statistics panel `_grid_car` of the past-shipments viewer: each truck's figures
// of the chosen day and of the month to it, with their totals below. It stays on the figures of
// the last gathering while the ticket list shows other rows, lists one truck's tickets of the day
// on a right-click in its number, gathers the month again on a double-click, and can be dragged
// about the viewer by the mouse, even partly or wholly out of sight.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/grid.h"
#include "station/rules/driver_stats.h"

class QLineEdit;

namespace forms {
class Kit;
class ResultSource;
}  // namespace forms

namespace station {

class DriverStatsPanel : public QFrame {
 public:
  DriverStatsPanel(forms::Kit& kit, QWidget* viewer);
  ~DriverStatsPanel() override;

  forms::Grid& grid() { return *grid_; }
  const DriverStats& stats() const { return stats_; }
  /// The figures of a gathering: its rows, first row current, and the totals row.
  void show_stats(DriverStats stats);
  /// GRID2_REC: the record of the current row, which stands amber.
  store::RecNo current() const { return current_; }

  std::function<void()> on_gather;                       ///< a double-click
  std::function<void(const std::string& cno)> on_truck;  ///< a right-click in 코드

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<forms::Column> columns();
  QWidget* totals_row();
  void sort(int column);
  void go(store::RecNo recno, int column = 0);

  DriverStats stats_;
  std::unique_ptr<forms::ResultSource> source_;
  forms::Grid* grid_ = nullptr;
  std::vector<QLineEdit*> totals_;  ///< Text10 to Text15, Text17 to Text24
  store::RecNo current_ = 0;
  QPoint last_mouse_;  ///< _oldXpoint, _oldYpoint: where the mouse was, in screen pixels
};

}  // namespace station
