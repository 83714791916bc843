// The trucks of the day (Grid2) of both programs: every truck that carried a load today, its
// driver, its trips and, at the station, its m³.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms/grid.h"
#include "platform/store/result.h"

class QPushButton;

namespace forms {
class Kit;
}
namespace common {

class Session;

class TrucksPanel : public QWidget {
 public:
  /// `with_m3`: the station also shows each truck's m³.
  TrucksPanel(forms::Kit& kit, Session& session, bool with_m3, QWidget* parent = nullptr);
  ~TrucksPanel() override;

  forms::Grid& grid() { return *grid_; }
  /// Rebuilds the list from the day's tickets and highlights `truck` when it is there.
  void rebuild(const std::string& truck);
  /// Double-click on the title: the truck management screen.
  std::function<void()> on_title_double_click;
  /// Right-click on a truck number: that truck's tickets.
  std::function<void()> on_truck_view;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void order_by(int column);
  void mark_order();

  forms::Kit& kit_;
  int place_[4] = {0, 0, 1, 1};  ///< row, column and spans in the main form's layout, while enlarged
  Session& session_;
  forms::Grid* grid_;
  QPushButton* size_;
  std::unique_ptr<store::Result> result_;
  std::unique_ptr<forms::ResultSource> source_;
  store::RecNo highlighted_ = 0;  ///< no_recno
  int order_column_ = -1;         ///< the column a header click ordered by; none after a rebuild
  std::string last_truck_;        ///< ccno: the truck of the latest ticket
  QWidget* stand_in_ = nullptr;   ///< keeps the area's room in the layout while it is enlarged
};

}  // namespace common
