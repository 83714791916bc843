// The read-only ticket views of both programs, caption "차량관리": `car_disp`, the tickets of the
// schedule's current order, and `car_disp1`, the tickets of one truck. Each shows the tickets as
// they were when it opened and disables the main form until it closes.
#pragma once

#include <memory>
#include <string>

#include "common/rules/ticket_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

class QLineEdit;

namespace forms {
class ResultSource;
}  // namespace forms

namespace common {

class MainForm;
class ScheduleGrid;
class TrucksPanel;
class Session;

class TicketView : public forms::Form {
 public:
  enum class Kind { order, truck };
  TicketView(forms::Kit& kit, Session& session, Kind kind, TicketList list);
  ~TicketView() override;

  forms::Grid& grid() { return *grid_; }
  const TicketList& list() const { return list_; }
  /// The display boxes above the list, in their order on the screen.
  void show_heading(const std::vector<QString>& texts);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* heading();
  std::vector<forms::Column> columns();

  Session& session_;
  Kind kind_;
  TicketList list_;
  std::unique_ptr<forms::ResultSource> source_;
  forms::Grid* grid_ = nullptr;
  std::vector<QLineEdit*> boxes_;
  QLineEdit* total_ = nullptr;
};

/// Opens `car_disp` on `order`, the schedule row the operator stands on.
TicketView* open_order_view(forms::Kit& kit, Session& session, MainForm& dispo, const store::Row& order);
/// Opens `car_disp1` on truck `cno` driven by `name`.
TicketView* open_truck_view(forms::Kit& kit, Session& session, MainForm& dispo, const std::string& cno,
                            const std::string& name);

/// The right-clicks of a main form's lists: the schedule's 차량현황 opens the order's view and the
/// trucks list's number opens the truck's view, over `dispo`.
void open_views_from(forms::Kit& kit, Session& session, MainForm& dispo, ScheduleGrid& schedule,
                     TrucksPanel& trucks);

}  // namespace common
