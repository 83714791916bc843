// The station's main form `dispo`: the day's schedule, both plants' queues, the trucks of the
// day, the totals, the switches and the message line, composed of one panel each. Opening it
// opens the day: its tables in their work areas and the day files created when missing.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "common/screens/main_form.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/host/clock.h"
#include "platform/host/operator.h"
#include "station/rules/station_state.h"

class QLineEdit;
class QPushButton;

namespace common {
class MainWindow;
class Pickers;
class ScheduleGrid;
class Session;
class TrucksPanel;
}  // namespace common

namespace station {

class ControlsPanel;
class SlotLists;
class PanelLink;
class SerialLog;
class Shipping;
class QueuePanel;
class ReplyProbe;
class AfterPaint;
class SettingsPanel;
class TotalsPanel;

class DispoForm : public forms::Form, public common::MainForm {
 public:
  DispoForm(forms::Kit& kit, common::Session& session, common::MainWindow& window);
  ~DispoForm() override;

  // What the shared modules reach.
  forms::Form& form() override { return *this; }
  void tot_yejung() override;
  void refresh_schedule() override;
  void focus_schedule(int column) override;
  void message(const QString& text) override;
  void show_order(store::RecNo order) override;
  text::Decimal shipped_today() const override;
  void print_switch_changed() override;

  common::ScheduleGrid& schedule() { return *schedule_; }
  QueuePanel& queue(int plant) { return *queues_[plant - 1]; }
  common::TrucksPanel& trucks() { return *trucks_; }
  StationState& state() { return state_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void load_day();
  void build();
  void wire();
  void set_up();
  /// Asks, and ends the event loop on "예"; false on "아니오".
  bool quit(host::Icon icon = host::Icon::none);
  void simulate_panel();
  void follow_office();
  void open_settings_table();
  // The link to the panels and the station's keys (dispo_link.cpp).
  void start_shipping();
  void open_ports();
  void received(int plant, bool first_batch_only, const std::string& message);
  bool key_chk(forms::Key key, bool from_schedule);
  void plant_input(int plant);
  void select(int plant);
  void send_frame(int plant);
  void after_ticket(const std::string& truck);
  /// The queues' export copies, after every change of a queue.
  void export_queues();
  void remove_slot();
  void issue_by_list(int plant, int slot);
  void clear_by_list(int plant, int slot);
  // Putting tickets right, and what a truck carries (dispo_corrections.cpp).
  void open_corrections();
  void open_arbitrary();
  void build_carried_pair();
  void show_carried_pair(int plant);
  void open_carried(bool mortar);

  common::Session& session_;
  common::MainWindow& window_;
  StationState state_;
  host::SystemClock clock_;
  QTimer follow_;  ///< the schedule and totals follow the office's changes
  std::unique_ptr<common::Pickers> pickers_;
  std::unique_ptr<SerialLog> log_;
  std::unique_ptr<PanelLink> link_;
  std::unique_ptr<Shipping> shipping_;
  std::unique_ptr<AfterPaint> after_paint_;
  std::unique_ptr<ReplyProbe> probe_;
  common::ScheduleGrid* schedule_ = nullptr;
  QueuePanel* queues_[2] = {nullptr, nullptr};
  common::TrucksPanel* trucks_ = nullptr;
  TotalsPanel* totals_ = nullptr;
  SettingsPanel* settings_ = nullptr;
  ControlsPanel* controls_ = nullptr;
  SlotLists* lists_ = nullptr;
  QLineEdit* message_ = nullptr;        ///< Text8
  QLabel* status_ = nullptr;            ///< Label27: plant 1's panel states
  QPushButton* cover_ = nullptr;        ///< Command5
  QWidget* carried_pair_ = nullptr;     ///< Commandgroup1: "회 차" and "몰탈추가"
  QPointer<forms::Form> carried_form_;  ///< the returned or mortar load form standing open
};

}  // namespace station
