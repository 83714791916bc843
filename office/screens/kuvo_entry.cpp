// Schedule entry on the status screen: which day's orders the grid shows, and the boxes that
// delete and recall orders.
#include <QString>

#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/trucks_panel.h"
#include "office/screens/entry_bar.h"
#include "office/screens/kuvo_form.h"
#include "platform/forms/kit.h"

namespace office {
using common::ScheduleGrid;

/// Opens `day`'s orders and tickets. A day that cannot be opened leaves the day shown open, so the
/// screen never names a day whose orders it does not show, and no order is entered under it.
void KuvoForm::switch_day(const EntryDay& day) {
  try {
    so_pos_ = open_entry_day(session_, day);
  } catch (...) {
    so_pos_ = open_entry_day(session_, entry_);
    rebind_all();
    throw;
  }
  entry_ = day;
  rebind_all();
}

/// Shows `day`'s orders for entry; `note` goes to the message line (none for the arrows).
void KuvoForm::open_day(const EntryDay& day, const char* note) {
  if (note) message(note);
  switch_day(day);
  modes_.editing = true;
  entry_bar_->show_day(QString::fromStdString(day.label()), !day.today);
  schedule_->lay_out();
  schedule_->go_first(ScheduleGrid::no);
}

/// Back to the status display of today's files.
void KuvoForm::end_entry() {
  message(" --- 예정 작업 완료 --- ");
  switch_day({clock_.now().date, true});
  modes_.editing = false;
  entry_bar_->end_entry();
  schedule_->lay_out();
  schedule_->go_first(ScheduleGrid::trucks);
}

/// "예정삭제": the order keeps its number, so the next new order does not take it again.
void KuvoForm::delete_checked() {
  auto& grid = schedule_->grid();
  auto row = grid.current_row();
  entry_bar_->untick_delete();
  if (!row) return;
  const char* refusal = "출하량이 있는 것은 삭제 안됩니다.";
  if (schedule_->row_shipped()) {  // as it is on file: the station ships while the office looks
    kit().op().tell(refusal, "", host::Icon::none);
    return;
  }
  QString number = QString("%1").arg(row->get(yejung::CODE), 2);
  std::string question = ("예정(" + number + ")을 삭제합니까?\n\n예정 번호를 필히 확인하세요.").toStdString();
  if (!kit().op().ask(question, "예정삭제확인", host::Icon::stop)) return;
  if (!schedule_->change_unshipped(
          row->recno(), [](store::Row& r) { r.set_deleted(true); }, refusal))
    return;
  session_.ws.hide_deleted = true;
  tot_yejung();
  grid.refresh();
  schedule_->go_first(ScheduleGrid::no);
  message("예정(" + number + ")을 삭제 했습니다.");
}

void KuvoForm::restore(bool on) {
  modes_.restoring = on;
  message(on ? "예정 복구 작업이 끝나면 예정복구를 다시눌러 주세요.(체크없어짐)"
             : "예정 복구 작업이 끝났습니다.");
  schedule_->set_restoring(on);
  if (!on) tot_yejung();
  schedule_->go_first(ScheduleGrid::no);
}

}  // namespace office
