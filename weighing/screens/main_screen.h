// The tool's main screen `SUPER`, "동하중(<h>) 관리": the plant's time bands of moisture,
// grading and reclaimed water, its tolerances and scale steps, its batch splits and the mix
// designs of one slot, all edited in place; the working date; and the doors to the day's import,
// the invoice list and the settings form. It holds the plant's tables open in their work areas.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "weighing/screens/design_grid.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

class MainScreen : public forms::Form {
 public:
  explicit MainScreen(std::unique_ptr<ToolContext> cx);
  ~MainScreen() override;

  ToolContext& context() { return *cx_; }
  DesignGrid& designs() { return *designs_; }
  /// The doors: 자료읽기, 송장입력, and the settings form behind 시방배합 자료추가's right-click.
  forms::Form* open_import();
  forms::Form* open_invoices();
  forms::Form* open_settings();
  /// 시방배합 자료추가: a blank design row after a question.
  void add_design();
  /// The slot of the list, written into every PP row and shown.
  void show_chosen_slot();
  void toggle_order();
  void quit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  QWidget* top_row();
  QWidget* buttons();
  forms::Grid* grid(const char* name, forms::CursorSource* source, std::vector<forms::Column> columns);
  void keep_to_first_rows(forms::Grid& grid, int rows);
  void leave_date();
  /// Gives the design grid the keyboard once the event at hand is done.
  void focus_designs();

  std::unique_ptr<ToolContext> cx_;
  std::vector<std::unique_ptr<forms::CursorSource>> sources_;
  forms::Grid* bands_ = nullptr;
  forms::Grid* design_grid_ = nullptr;
  std::unique_ptr<DesignGrid> designs_;
  QComboBox* slot_ = nullptr;
  forms::Box* date_ = nullptr;
  QPushButton* order_ = nullptr;
  char chosen_ = '1';  ///< combo1: the last slot chosen in the list
};

}  // namespace weighing
