// How a picker ends: by its choice, by the cement picker's double-click, or by Esc; and what a
// station picker tidies up when it closes.
#include "common/model/carno.h"
#include "common/rules/lookup.h"
#include "common/rules/picker_choice.h"
#include "common/rules/picker_upkeep.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/picker_form.h"
#include "platform/forms/box.h"
#include "platform/text/failure.h"

namespace common {
namespace {

ChoiceCase case_of(Session& s) {
  return {.role = s.role,
          .head = s.pick.head,
          .issue = s.issue,
          .mortar = s.pick.mortar,
          .so_pos_names_ticket = names_ticket(s, s.issue.so_pos)};
}

}  // namespace

void PickerForm::choose() {
  auto& session = links_.session;
  auto& pick = session.pick;
  store::RecNo marked = pick.*kind_.marked;
  if (kind_.master == Master::trucks && marked) {
    store::Row truck = table().read(marked);
    returns_ = truck.get(carno::CNO) + " " + truck.get(carno::NAME);
  }
  if (pick.head == PickRequest::Mode::manage) {
    pick.isediting = false;
    close();
    pick.head = PickRequest::Mode::into_schedule;
    return;
  }
  if (marked) {
    store::Row picked =
        kind_.master == Master::mixes ? derive_for_choosing(table(), marked) : table().read(marked);
    ChoiceWrites writes = choice_writes(kind_.master, picked, case_of(session));
    write_fields(session, writes);
    if (writes.into == Into::queue_slot && links_.trucks)
      links_.trucks(writes.fields[0].value, writes.fields[1].value);
    put_into_boxes(writes.boxes);
    if (writes.into == Into::schedule_row) links_.dispo.refresh_schedule();
  }
  pick.isediting = false;
  close();
}

void PickerForm::cement_click() {
  auto row = grid_->current_row();
  if (!row) return;
  ChoiceWrites writes = cement_click_writes(*row, case_of(links_.session));
  write_fields(links_.session, writes);
  if (writes.into == Into::schedule_row) links_.dispo.refresh_schedule();
  close();
}

void PickerForm::put_into_boxes(const std::vector<Assign>& boxes) {
  if (!links_.form_chk) return;
  for (const auto& a : boxes) {
    auto* box = links_.form_chk->findChild<forms::Box*>(QString::fromStdString(a.name));
    if (!box)  // the caller named a form without the boxes this choice fills
      throw text::Failure(text::Fault::program,
                          links_.form_chk->objectName().toStdString() + "에 " + a.name + " 칸이 없습니다.");
    box->set_value(QString::fromStdString(a.value));
  }
}

/// Esc closes only when the code asked for is one that some record begins with.
void PickerForm::on_esc() {
  auto& pick = links_.session.pick;
  // A caller's empty cell hands over its blanks and its mask's literals: that is no code, and
  // Esc leaves.
  std::string code = code_asked(pick.look_code);
  bool known =
      code.empty() || first_beginning_with(cursor(), store::Field<std::string>(kind_.code_field), code);
  if (kind_.esc_stops_edit) set_mode(false);
  if (known) close();
}

void PickerForm::clean_up() { picker_closed(links_.session.role, flag_path(), table(), kind_.code_field); }

}  // namespace common
