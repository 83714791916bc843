// The office's status screen `kuvo`, the office program's main form: the day's schedule live from
// the station's share with its totals, both plants' queues, the trucks of the day, the shipper
// and the clock. Two timers keep it current: every 2 seconds it looks whether the station runs,
// every 30 seconds it reads the queues, totals and trucks afresh. Orders are entered in its
// schedule grid for today and for other days.
#pragma once

#include <QLabel>
#include <QTimer>
#include <memory>

#include "common/rules/schedule_modes.h"
#include "common/screens/main_form.h"
#include "office/rules/entry_day.h"
#include "office/rules/station_watch.h"
#include "platform/forms/form.h"
#include "platform/host/clock.h"
#include "weighing/screens/tool.h"

class QLineEdit;

namespace common {
class MainWindow;
class Pickers;
class ScheduleGrid;
class Session;
class TrucksPanel;
}  // namespace common

namespace office {

class EntryBar;
class PastDatesForm;
class QueueView;
class TotalsBox;

class KuvoForm : public forms::Form, public common::MainForm {
 public:
  KuvoForm(forms::Kit& kit, common::Session& session, common::MainWindow& window);
  ~KuvoForm() override;

  // What the shared modules reach.
  forms::Form& form() override { return *this; }
  void tot_yejung() override;
  void refresh_schedule() override;
  void focus_schedule(int column) override;
  void message(const QString& text) override;
  text::Decimal shipped_today() const override;

  common::ScheduleGrid& schedule() { return *schedule_; }
  /// "지난일자 출하확인": the past-dates view, over this form until it closes.
  PastDatesForm* open_past_dates();
  /// Timer2 and Timer1, also for tests that do not wait. While the share is gone the screen keeps
  /// what it read last and says so in red; when it answers again the tables are opened afresh.
  void watch_tick();
  void refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // kuvo_load.cpp
  void load_day();
  bool open_tables(bool quiet);
  // kuvo_form.cpp
  void build();
  QWidget* build_top();
  void wire();
  void set_up();
  void quit(const char* question);
  void open_settings_table();
  // kuvo_entry.cpp
  void open_day(const EntryDay& day, const char* note);
  void end_entry();
  void delete_checked();
  void restore(bool on);
  // kuvo_refresh.cpp
  WatchSight look_at_share() const;
  bool station_reachable() const;
  void set_message(const QString& text, bool running);
  /// The message line blue (the station answers) or red.
  void paint_message(bool running);
  /// The banner's fixed line: the supplier and its telephone.
  QString supplier_line() const;
  void lose_share();
  void switch_day(const EntryDay& day);
  void rebind_all();

  common::Session& session_;
  common::MainWindow& window_;
  common::ScheduleModes modes_;
  StationWatch watch_;
  EntryDay entry_;
  bool share_lost_ = false;      ///< a read failed: the screen shows what it read last
  bool other_screen_ = false;    ///< the past-dates view or the settings are open: the totals wait
  store::RecNo so_pos_ = 1;      ///< last record of the ticket file shown
  bool banner_supplier_ = true;  ///< the banner shows the supplier's line
  host::SystemClock clock_;
  weighing::ToolState weighing_state_;  ///< kept from one opening of the weighing tool to the next
  std::unique_ptr<common::Pickers> pickers_;
  common::ScheduleGrid* schedule_ = nullptr;
  QueueView* queues_[2] = {nullptr, nullptr};
  common::TrucksPanel* trucks_ = nullptr;
  TotalsBox* totals_ = nullptr;
  EntryBar* entry_bar_ = nullptr;
  QLineEdit* message_ = nullptr;  ///< Text5
  QLabel* banner_ = nullptr;      ///< Label12
  QTimer watch_timer_, refresh_timer_;
};

}  // namespace office
