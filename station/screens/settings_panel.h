// The ticket settings on the main form: boxes bound to the one record of HOCHING, written when
// a box is left, printed on every ticket.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/store/workspace.h"

namespace forms {
class BoundBox;
class Form;
}  // namespace forms

namespace station {

class SettingsPanel : public QWidget {
 public:
  SettingsPanel(forms::Form& form, store::Area settings, QWidget* parent = nullptr);
  /// Right-click on the m³-per-batch box of plant 1: the settings table.
  std::function<void()> on_maintenance;
  /// Leaving either m³-per-batch box gives the keyboard back to the schedule.
  std::function<void()> on_batch_box_left;
  void reload();

 private:
  std::vector<forms::BoundBox*> boxes_;
};

}  // namespace station
