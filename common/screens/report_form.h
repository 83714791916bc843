// The report form `rview` "일보인쇄" of both programs: the m³ of the period and of the month,
// the seven reports in one grid, the two charts, printing through each report's layout with its
// approval boxes, and the preview switch. The station reports on today, the office on the range
// of its past-days form; the month is gathered once at opening.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "common/rules/report_context.h"
#include "common/rules/report_sources.h"
#include "platform/forms/form.h"

class QLabel;
class QPushButton;

namespace forms {
class Grid;
class ResultSource;
}  // namespace forms

namespace common {

class MainForm;
class ReportChart;
class Session;

class ReportForm : public forms::Form {
 public:
  ReportForm(forms::Kit& kit, Session& session, ReportContext context, ReportData data);
  ~ReportForm() override;

  /// Builds report `number`, leaves its files and shows it in the grid (and its chart).
  void show_report(int number);
  /// Prints the report shown, or previews it when printing is switched off.
  void print_shown();
  /// Asks whether reports (and the station's tickets) are to be previewed instead of printed.
  void choose_preview();
  /// After the answer: the main form shows the switch as it now stands.
  std::function<void()> on_print_switch;
  void open_approvals();

  const ReportContext& context() const { return context_; }
  const std::optional<Report>& shown() const { return shown_; }
  forms::Grid& grid() { return *grid_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void build();
  QWidget* top_bar();
  QWidget* figures();
  QWidget* sums_row();
  void show_figures(const Report* report);
  void show_sums();
  void fit_charts();
  void open_layout();
  bool report_chosen();
  void quit();

  Session& session_;
  ReportContext context_;
  ReportData data_;
  std::optional<Report> shown_;
  std::unique_ptr<forms::ResultSource> source_;
  forms::Grid* grid_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* greeting_[2] = {nullptr, nullptr};
  QLineEdit* period_[3] = {nullptr, nullptr, nullptr};  ///< 총합계, 사급, 관급 of the period
  QLineEdit* month_[3] = {nullptr, nullptr, nullptr};
  ReportChart* charts_[2] = {nullptr, nullptr};  ///< mixes, trucks
  QWidget* sums_ = nullptr;
  std::vector<QLineEdit*> sum_boxes_;
  /// The approval dialogs opened from here: they work on context_, so they close with this form.
  std::vector<QPointer<forms::Form>> approvals_;
};

/// Opens the report form over `dispo`, or over `owner` when given, which it disables until it
/// closes: at the station after refilling the scratch copies. A day file that cannot be read is
/// named in the error dialog and no form opens.
ReportForm* open_report_form(forms::Kit& kit, Session& session, MainForm& dispo, ReportContext context,
                             forms::Form* owner = nullptr);

}  // namespace common
