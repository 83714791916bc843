// The day schedule grid (Grid3): the orders of the day, where the operator picks the order the
// next truck carries and, in editing mode, enters and corrects orders.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/forms/grid.h"

namespace forms {
class Kit;
}
namespace common {
class MainForm;
class Pickers;
class Session;
}  // namespace common

namespace station {

struct StationState;

class SchedulePanel : public QWidget {
 public:
  /// Column positions of the grid, left to right.
  enum Col {
    no,
    customer_code,
    customer,
    site_code,
    site,
    aggregate,
    cement,
    mix_code,
    designation,
    scheduled,
    shipped,
    remaining,
    loads,
    last_time,
    interval,
    km,
    trucks
  };

  SchedulePanel(forms::Kit& kit, common::Session& session, StationState& state, common::MainForm& dispo,
                common::Pickers& pickers, QWidget* parent = nullptr);
  ~SchedulePanel() override;

  forms::Grid& grid() { return *grid_; }
  /// Widths and visibility for the mode in force.
  void lay_out();
  /// Shows or hides the deleted rows and their marks.
  void set_restoring(bool restoring);
  /// The order under the cursor: recpos, its remaining volume stored, the highlight.
  void arrive();

  /// The station's key dispatcher: every key of the No cell, F5 and F6 of every cell, F11 and
  /// F12 of the name cells. Returns true when the key was used.
  std::function<bool(forms::Key key, bool no_cell)> dispatch;

 private:
  std::vector<forms::Column> columns();
  void on_code_left(int column, forms::Key last);
  void on_code_entered(int column);
  void on_mix_code_enter();
  void on_name_enter(int column);
  void on_name_double_click(int column);
  void open_picker(int master, const std::string& look_code, int mode);
  bool row_shipped() const;
  bool issue_mode() const;
  void refuse_shipped();
  void delete_row();
  void new_row();

  forms::Kit& kit_;
  common::Session& session_;
  StationState& state_;
  common::MainForm& dispo_;
  common::Pickers& pickers_;
  forms::Grid* grid_;
  std::unique_ptr<forms::CursorSource> source_;
  std::string entered_code_;  ///< the code cell's text when it was entered
};

}  // namespace station
