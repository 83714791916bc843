// The past-dates view `o_kuvo`, caption "송장관리": the orders and the valid tickets of a range
// of days, copied from the station's day files into the office's scratch tables, with the
// range's totals; the ticket list sorts by any of its twenty columns. It is the door to the daily
// report, to a free ticket and to each plant's weighing records.
#pragma once

#include <QLineEdit>
#include <functional>
#include <memory>

#include "common/rules/ticket_count.h"
#include "platform/forms/form.h"

class QPushButton;
class QTimer;

namespace common {
class MainForm;
class Pickers;
class Session;
}  // namespace common

namespace forms {
class Box;
class RecordSource;
class Grid;
}  // namespace forms

namespace office {

/// The busy cursor for as long as it lives, also when a failure cuts the work short.
struct BusyCursor {
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

class PastDatesForm : public forms::Form {
 public:
  PastDatesForm(forms::Kit& kit, common::Session& session, common::MainForm& dispo, common::Pickers& pickers,
                text::Date today);
  ~PastDatesForm() override;

  /// Opens the ticket form for a free ticket (임의발행 set, 수정발행 clear) over this view; it
  /// disables the view while open and reports a confirmed print through message().
  std::function<void(PastDatesForm& view)> open_free_ticket;
  /// Opens plant `plant`'s weighing records (1 or 2) on `day` (yesterday) over this view, which
  /// stays disabled until it closes.
  std::function<void(PastDatesForm& view, int plant, text::Date day)> open_weighing;
  /// The weighing records' working day now: they start on yesterday and may change it.
  std::function<text::Date()> weighing_day;

  /// How long a fill runs before the message line shows how far it is and Esc may stop it.
  int progress_after_ms = 300;

  /// Enables the doors whose hook is set; the others stay greyed.
  void offer_doors();

  /// The message line (text1).
  void message(const QString& text);
  QString message_text() const { return message_->text(); }

  /// Copies the range of the six boxes and shows it (the end boxes do this when left); false when
  /// the boxes were refused or the operator stopped the fill.
  bool fill_from_boxes();
  /// Sorts the ticket list by column `n`.
  void sort_tickets(int n);
  /// Appends a copy of the current ticket line to the list.
  void copy_ticket_line();
  /// The range the grids show: START_DATE and END_DATE.
  const common::Period& range() const { return range_; }
  /// The daily report's period: START_DATE and END_DATE as they stand, START_DATE being the
  /// weighing records' day once they were opened after the last fill.
  common::Period report_period() const;

  forms::Grid& schedule_grid() { return *schedule_; }
  forms::Grid& ticket_grid() { return *tickets_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // past_dates_form.cpp
  QWidget* date_row();
  QWidget* totals_row();
  QWidget* buttons_row();
  class Progress;
  bool fill(common::Period range);
  /// Both copies of `range`; false when the operator stopped it through `progress`.
  bool copy(common::Period range, Progress* progress);
  void show_totals();
  void open_report();
  void open_plant_records(int plant);
  void quit(const char* question);
  // past_dates_grids.cpp
  void build_schedule_grid();
  void build_ticket_grid();
  void open_picker_from_ticket(int column);
  void open_picker_from_schedule(int column);
  void add_ticket_line();
  /// The ticket copy changed: its index files are written once the typing pauses.
  void tickets_changed();

  common::Session& session_;
  common::MainForm& dispo_;
  common::Pickers& pickers_;
  text::Date today_;
  common::Period range_;
  text::Date schedule_day_;       ///< the day the schedule report is dated by (I_lcYJfname)
  bool weighing_opened_ = false;  ///< START_DATE was handed to the weighing records since the fill
  int sorted_ = 0;                ///< the ticket column sorted last (old_colm)
  forms::Box* dates_[6] = {};
  std::unique_ptr<forms::RecordSource> schedule_source_, ticket_source_;
  forms::Grid* schedule_ = nullptr;
  forms::Grid* tickets_ = nullptr;
  QLineEdit* totals_[4] = {};
  QLineEdit* message_ = nullptr;
  QPushButton* weighing_[2] = {};
  QPushButton* free_ticket_ = nullptr;
  QTimer* index_writer_ = nullptr;
};

/// Opens the view over `dispo`, which it disables until it closes, on today's range; the doors
/// without a hook stay greyed until the caller sets theirs and offers them again.
PastDatesForm* open_past_dates(forms::Kit& kit, common::Session& session, common::MainForm& dispo,
                               common::Pickers& pickers, text::Date today);

}  // namespace office
