// The day's import `read_day` of one plant: a past working day's tickets staged from the
// station's share, or the batching panels' print log of that day fetched, cleaned, shown and
// printed. The staged invoices can be corrected and added to here before the invoice list
// takes them over.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

class ImportForm : public forms::Form {
 public:
  ImportForm(ToolContext& cx, text::Date shown);
  ~ImportForm() override;

  /// Option 1: the day's tickets into SUPPAN.
  void read_tickets();
  /// Option 2: the panels' print log.
  void read_panel_log();
  /// 자료추가: a blank staged row after a question.
  void add_row();
  void toggle_order();
  forms::Grid& grid() { return *grid_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* readings();
  QWidget* lines();
  std::optional<text::Date> day();
  void show_widths();

  ToolContext& cx_;
  std::unique_ptr<forms::CursorSource> source_;
  forms::Grid* grid_ = nullptr;
  forms::Box* date_ = nullptr;
  QLabel* label_ = nullptr;
  QLabel* read_ = nullptr;  ///< the total's label
  QLineEdit* total_ = nullptr;
  QLineEdit* status_ = nullptr;
  QLineEdit* progress_ = nullptr;
  QPushButton* order_ = nullptr;
  bool by_designation_ = false;
};

}  // namespace weighing
