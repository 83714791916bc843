// The past-shipments viewer's schedule grid `grid3`: the copy of the chosen day's schedule, grey
// rows with the current one dark red, their text yellow or white (public-sector or not), green or
// cyan once nothing remained to ship. Every move of its current cell asks the viewer to list the
// row's tickets in the row's way of looking, which its last column `송` holds and its selector
// `CBOCLIENT` chooses: "전체보기", "거래처별" or "차량현황". A right-click on the grid outside the
// rows chooses the grid's background colour.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "platform/forms/grid.h"

class QMenu;

namespace forms {
class Kit;
class ResultSource;
}  // namespace forms

namespace station {

class PastScheduleGrid : public QFrame {
 public:
  /// Shows `copy`, which the viewer refills for each day it loads.
  PastScheduleGrid(forms::Kit& kit, store::Result& copy, bool two_firms, QWidget* parent);
  ~PastScheduleGrid() override;

  forms::Grid& grid() { return *grid_; }
  QMenu& selector() { return *selector_; }
  /// The copy was refilled: the last row becomes current. When the grid has the keyboard, that
  /// is a move of its cursor, and the viewer lists the row's tickets.
  void set_up();
  /// The current-row mark that the dark red follows.
  store::RecNo current() const { return current_; }

  /// The current cell moved to the row numbered `code`, whose way of looking is `mode`.
  std::function<void(int code, int mode)> on_row;
  /// The selector's right-click: the order's tickets, whatever its way of looking.
  std::function<void(int code)> on_order;

 private:
  std::vector<forms::Column> handlers();
  void entered();
  void choose_mode();
  void set_mode(int mode);

  store::Result& copy_;
  std::unique_ptr<forms::ResultSource> source_;
  forms::Grid* grid_ = nullptr;
  QMenu* selector_ = nullptr;
  store::RecNo current_ = 0;
  bool quiet_ = false;  ///< the cursor is being put on its row, which lists nothing yet
};

}  // namespace station
