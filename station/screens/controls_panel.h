// The operator's switches and buttons around the schedule: plants on-line, ticket printing, the
// batch mode, the input and list buttons, the schedule's modes and reordering, and quitting.
#pragma once

#include <QWidget>
#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace forms {
class Form;
}

namespace station {

class ControlsPanel : public QWidget {
 public:
  explicit ControlsPanel(forms::Form& form, bool two_plants, QWidget* parent = nullptr);

  /// Each button's action; the main form sets them.
  std::function<void(int plant, bool online)> on_online;
  std::function<void(bool print)> on_print;
  std::function<void(int batch)> on_batch;
  std::function<void(int plant)> on_input;
  std::function<void()> on_quit, on_corrections, on_arbitrary, on_reports, on_maintenance;
  std::function<void()> on_water_trucks, on_past_days;
  std::function<void(bool)> on_editing, on_restoring;
  std::function<void(int move)> on_reorder;  ///< 0 to the bottom, 1 to the top, 2 completed down
  std::function<void()> on_check_entered;    ///< a schedule check box got the keyboard

  QPushButton* input_button(int plant) { return input_[plant - 1]; }
  QCheckBox* editing_box() { return editing_; }
  QCheckBox* restoring_box() { return restoring_; }

  /// The ring the arrow keys walk between the side controls: right or down goes on, up or left
  /// goes back. Places outside this panel (the lists, the plant-1 confirm cell) are reached
  /// through these, set by the main form.
  std::function<void()> to_clearing_list, to_manual_list, to_confirm_cell;
  /// Puts every switch on its start position: both plants off-line, printing, three batches.
  void reset();
  /// The print switch as another form set it.
  void show_print(bool print);

 private:
  QWidget* plant_switch(int plant);
  QPushButton* button(const char* name, const char* caption, std::function<void()>* action);
  void ring(QWidget* control, std::function<void()> forward, std::function<void()> back);
  bool eventFilter(QObject* watched, QEvent* event) override;

  forms::Form& form_;
  QRadioButton *online_[2], *offline_[2], *print_on_, *print_off_, *batch1_, *batch3_;
  QPushButton* input_[2];
  QCheckBox *editing_, *restoring_;
  QPushButton* past_;
  std::map<QObject*, std::pair<std::function<void()>, std::function<void()>>> ring_;
};

}  // namespace station
