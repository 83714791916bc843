// The past-shipments viewer `o_chul1`, "지난 출하": one earlier day at the station, its schedule,
// its tickets (all, one order's or one truck's), the production by plant, and the per-driver
// figures of the day and of the month to it. It reads the station's own day files only, keeps
// what it shows in its own copies (an edit there is gone at the next load) and disables the main
// form until it is hidden.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "common/rules/day_range.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "station/screens/grid_builder.h"

class QFrame;
class QLineEdit;

namespace forms {
class Box;
class ResultSource;
}  // namespace forms

namespace host {
class Clock;
}  // namespace host

namespace common {
class MainForm;
class Session;
}  // namespace common

namespace station {

class DriverStatsPanel;
class PastScheduleGrid;

class PastShipmentsForm : public forms::Form {
 public:
  PastShipmentsForm(forms::Kit& kit, common::Session& session, const host::Clock& clock);
  ~PastShipmentsForm() override;

  forms::Box& date_box() { return *date_; }
  PastScheduleGrid& schedule() { return *schedule_; }
  forms::Grid& tickets() { return *tickets_; }
  DriverStatsPanel& panel() { return *panel_; }
  /// GRID1_REC: the ticket list's current record, which stands amber.
  store::RecNo ticket_mark() const { return ticket_mark_; }

  /// Leaving the date box: the day typed there, refused when it is today.
  void enter_date();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* top_bar();
  QLineEdit* display(const char* name, int width);
  std::vector<forms::Column> ticket_handlers(std::size_t count);
  void load(text::Date day);
  void list(store::Result rows, const GridLayout& layout, bool first_row);
  void gather_month();
  void show_totals();
  void show_plant_totals();
  void sort_tickets();
  void place_panel();

  common::Session& session_;
  const host::Clock& clock_;
  common::DayFileAt at_;
  store::Result schedule_copy_;  ///< O_YEJUNG
  store::Result ticket_rows_;    ///< IM_SONG1
  std::unique_ptr<forms::ResultSource> ticket_source_;
  /// The day the lists read: the one last loaded, also after a date was refused. Nothing is
  /// read before the first.
  std::optional<text::Date> loaded_;
  forms::Box* date_ = nullptr;
  PastScheduleGrid* schedule_ = nullptr;
  QFrame* ticket_frame_ = nullptr;  ///< Container4
  forms::Grid* tickets_ = nullptr;
  QWidget* panel_place_ = nullptr;  ///< where the panel stands until it is dragged
  DriverStatsPanel* panel_ = nullptr;
  std::optional<QPoint> placed_at_;  ///< where the panel was put last, unless dragged since
  store::RecNo ticket_mark_ = 0;
  std::map<std::string, QLineEdit*> boxes_;  ///< the totals, by object name
};

/// Opens the viewer over `dispo`.
PastShipmentsForm* open_past_shipments(forms::Kit& kit, common::Session& session, const host::Clock& clock,
                                       common::MainForm& dispo);

}  // namespace station
