// The day invoice list `SUP_SONG` "송장입력(<h>)": the working day's invoices of the plant, made
// from the staged tickets or kept from an earlier opening, each with its slot digit and the
// corrections of its time band; mix codes looked up in the designs, times, m³ and trucks
// corrected, invoices added; and "인쇄", which computes the weighing record, shows and prints it.
#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "weighing/rules/run.h"
#include "weighing/screens/design_grid.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

class InvoiceList : public forms::Form {
 public:
  InvoiceList(ToolContext& cx, DesignGrid& designs);
  ~InvoiceList() override;

  /// Makes or reopens the day's invoice file, asking first whether an existing one is replaced.
  void start();
  /// Enter in the mix-code cell: the design of the typed code, or one picked in the mix browse.
  void look_up_design();
  /// Leaving the time cell: the row's corrections from the band of its time (PP row 1's when
  /// it lies in none).
  void take_band(store::RecNo row);
  void sort(int column);
  /// 인쇄: the weighing record of the working day.
  RunOutcome print();
  /// Asks, and closes the list; nothing while the record runs, which works on the list.
  void quit();
  forms::Grid& grid() { return *grid_; }
  /// The sum of the invoices' m³, as the total box shows it.
  QString total() const;
  /// The mix-code column, where the list opens and where a stopped run leaves the cursor.
  int code_column() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<forms::Column> columns();
  QWidget* bottom_row();
  void show_total();
  void place(store::RecNo row);

  ToolContext& cx_;
  DesignGrid& designs_;
  std::unique_ptr<forms::CursorSource> source_;
  forms::Grid* grid_ = nullptr;
  QLineEdit* total_ = nullptr;
  QRadioButton* methods_[2] = {nullptr, nullptr};
  int sorted_ = 0;  ///< old_colm: the column last marked by a header click
  bool printing_ = false;
};

}  // namespace weighing
