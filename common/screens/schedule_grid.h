// The day schedule grid (Grid3) of both programs: the orders of the day, where the station picks
// the order the next truck carries and either program enters and corrects orders. One piece of
// code; what differs between the station's grid and the office's is in ScheduleRole.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/model/role.h"
#include "platform/forms/grid.h"

namespace forms {
class Kit;
}

namespace common {

class MainForm;
class Pickers;
class Session;
class ScheduleSource;
struct ScheduleModes;

/// Text colour of a schedule row: yellow for a public-sector order, white for another, green and
/// cyan once nothing remains to ship.
QColor schedule_row_text(const store::Row& order);

/// What the station's and the office's schedule grids do differently.
struct ScheduleRole {
  int row_height;
  QColor highlight;    ///< background of the highlighted row
  bool focus_colours;  ///< the cell being typed into shows white on dark red
  const char *aggregate_caption, *cement_caption;
  const char *extra_caption, *extra_field;  ///< the column before 차량현황: Km (HON) or 송 장 (PRT)
  bool extra_follows_firms;                 ///< shown outside editing only with two firms
  const char *site_code_mask, *mix_code_mask, *designation_mask;
  bool counters_typed;      ///< shipped m³ and loads can be corrected by hand
  int code_widths[2];       ///< customer and site code columns while editing
  int name_widths[2];       ///< customer and site name columns while editing
  int remarks_widths[2];    ///< 차량현황 outside and while editing
  bool pick_only_editing;   ///< double-clicks on the name cells open pickers only while editing
  bool names_typed;         ///< aggregate and cement are typed; Enter always opens their picker
  bool short_details;       ///< Enter on a name shows "name(code)" rather than the full details
  bool ins_in_cells;        ///< Ins in most cells adds an order, not only in No
  bool del_clears_names;    ///< Del in a name cell empties the name
  bool del_zeroes_number;   ///< an order deleted with Del gets the number 0
  bool display_to_remarks;  ///< outside editing every move lands in 차량현황
  bool add_needs_right;     ///< a double-click below the rows adds an order only with yyejung "Y"

  bool customer_enter_picks;  ///< Enter on the customer name opens its picker when the code is empty
  bool empty_on_drive_c;      ///< no rows while the share's drive is C: (the office on its own drive)
};

const ScheduleRole& schedule_role(model::Role role);

class ScheduleGrid : public QWidget {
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
    extra,
    trucks
  };

  ScheduleGrid(forms::Kit& kit, Session& session, ScheduleModes& modes, MainForm& dispo, Pickers& pickers,
               QWidget* parent = nullptr);
  ~ScheduleGrid() override;

  forms::Grid& grid() { return *grid_; }
  /// Binds the grid to the schedule open in its area now (another day's, after a switch).
  void rebind();
  /// Widths and visibility for the mode in force.
  void lay_out();
  /// Shows or hides the deleted rows and their marks.
  void set_restoring(bool restoring);
  /// The order under the cursor: recpos, its remaining volume stored, the highlight.
  void arrive();
  /// Marks the order at recpos deleted after asking (Del in the No cell).
  void delete_row();
  /// Goes to the first row, or nowhere when there is none.
  void go_first(int column);
  /// Whether the schedule on file differs from the rows shown: another program changed it.
  bool behind_file() const;
  /// Whether the order at the cursor has shipments, read from the file under its lock: the
  /// station ships while the office looks at rows read earlier.
  bool row_shipped() const;
  /// Lets `change` change the order at `recno` of the grid unless it has shipments, which are
  /// tested under the same lock as the change is written; otherwise tells `refusal` (when
  /// given). Returns whether it was changed.
  bool change_unshipped(store::RecNo recno, const std::function<void(store::Row&)>& change,
                        const char* refusal);

  /// The station's key dispatcher: every key of the No cell, F5 and F6 of every cell, F11 and
  /// F12 of the name cells. Returns true when the key was used.
  std::function<bool(forms::Key key, bool no_cell)> dispatch;
  /// Right-click on 차량현황 of an order with shipments: its trucks.
  std::function<void()> on_trucks_view;

 private:
  std::vector<forms::Column> columns();
  void add_handlers(std::vector<forms::Column>& cols);
  void add_name_handlers(std::vector<forms::Column>& cols);
  void on_code_left(int column);
  void on_code_entered(int column);
  void on_mix_code_enter();
  void on_name_enter(int column);
  void on_name_double_click(int column);
  void on_remarks_click();
  void make_site_typed();
  void open_picker(int master, const std::string& look_code, int mode);
  bool issue_mode() const;
  void refuse_shipped();
  void new_row();
  bool passes_key(forms::Key k, bool names) const;

  forms::Kit& kit_;
  Session& session_;
  ScheduleModes& modes_;
  MainForm& dispo_;
  Pickers& pickers_;
  const ScheduleRole& role_;
  forms::Grid* grid_;
  std::unique_ptr<ScheduleSource> source_;
  bool site_typed_ = false;  ///< the site name became typable when its picker was opened from it
};

}  // namespace common
