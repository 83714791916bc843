// What the shared modules reach in the running main form of either program.
#pragma once

#include <QString>

#include "platform/store/row.h"
#include "platform/text/decimal.h"

namespace forms {
class Form;
}

namespace common {

class MainForm {
 public:
  virtual ~MainForm() = default;
  /// The form itself: pickers and child forms disable it while they are open.
  virtual forms::Form& form() = 0;
  /// Recomputes the day's totals (at the station also the export copies).
  virtual void tot_yejung() = 0;
  /// The schedule grid reads its rows afresh.
  virtual void refresh_schedule() = 0;
  /// The schedule stands on record `order` (the ticket's order, after the tickets were put right).
  virtual void show_order(store::RecNo order) { (void)order; }
  /// Puts the keyboard into column `column` of the schedule's current row.
  virtual void focus_schedule(int column) = 0;
  /// The one-line message box; the office has none and ignores it.
  virtual void message(const QString& text) = 0;
  /// The print switch (송장인쇄) was set on another form: the main form's own switch shows it.
  virtual void print_switch_changed() {}
  /// m³ shipped today: the sum of CH over the schedule.
  virtual text::Decimal shipped_today() const = 0;
};

}  // namespace common
