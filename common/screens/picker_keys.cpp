// The pickers' keys: Enter chooses or numbers, F2 switches the mode, Ins adds, Del removes, F3
// and F4 go to the search boxes; and the checks that run when a code cell is left.
#include <QPushButton>
#include <QTimer>

#include "common/model/baehap.h"
#include "common/model/designation.h"
#include "common/rules/code_numbering.h"
#include "common/rules/picker_upkeep.h"
#include "common/rules/session.h"
#include "common/screens/picker_form.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"

namespace common {
using forms::Key;

bool PickerForm::on_key(int column, Key k) {
  links_.session.select(kind_.area);  // another screen's timer may have worked elsewhere meanwhile
  bool manage = links_.session.pick.isediting;
  switch (k) {
    case Key::enter:
      if (!manage) {
        choice_->setFocus(Qt::OtherFocusReason);  // the cell is left as by a click on the button
        choice_->click();
        return true;
      }
      return column == 0 && kind_.numbering && number_code();
    case Key::f2:
      set_mode(!manage);
      return true;
    case Key::ins:
      set_mode(true);
      append_blank(kind_.columns.size() > 1 ? 1 : 0);
      return true;
    case Key::f3:
      if (code_box_) code_box_->setFocus(Qt::OtherFocusReason);
      return true;
    case Key::f4:
      if (name_box_) name_box_->setFocus(Qt::OtherFocusReason);
      return true;
    case Key::del:
      delete_record();
      return true;
    default:
      return false;
  }
}

void PickerForm::append_blank(int column) {
  store::RecNo added = cursor().append([](store::Row&) {});
  grid_->refresh();
  grid_->go(added, std::max(column, 0));
}

void PickerForm::delete_record() {
  store::RecNo at = grid_->current_recno();
  if (!at || !kit().op().ask("자료를 지움니까?", "삭제", host::Icon::stop)) return;
  const auto& rows = source_->rows();
  auto i = source_->index_of(at);
  if (!i) return;
  // The first record of the order has none before it: the cursor stays at the top.
  store::RecNo before = *i > 0 ? rows[*i - 1].recno() : 0;
  table().set_deleted(at, true);
  grid_->refresh();
  if (source_->rows().empty()) return;
  store::RecNo to = kind_.del_steps_back ? before : source_->rows().back().recno();
  grid_->go(to ? to : source_->rows().front().recno(), 0);
}

/// Enter in the code cell of the customer or site picker in manage mode. Returns true when the
/// key was used up: a full block writes nothing and the cursor stays.
bool PickerForm::number_code() {
  if (!kind_.numbering) return false;
  Numbering n = *kind_.numbering;
  std::string typed = grid_->cell_text().toStdString();
  if (!needs_number(n, typed)) return false;
  store::Field<std::string> code_field(kind_.code_field);
  std::vector<std::string> codes;
  for (const auto& r : cursor().rows()) codes.push_back(r.get(code_field));
  store::RecNo at = grid_->current_recno();
  auto code = next_code(n, typed, std::move(codes));
  if (!code) {
    kit().op().tell(block_full_message(n), "", host::Icon::exclamation);
    grid_->set_cell_text(QString::fromStdString(table().read(at).get(code_field)));
    return true;
  }
  grid_->write(at, kind_.code_field, *code);
  grid_->set_cell_text(QString::fromStdString(*code));
  QTimer::singleShot(0, grid_, [this] { grid_->refresh(); });  // the record takes its place in code order
  return false;
}

void PickerForm::check_code() {
  store::RecNo left = entered_;
  if (!left) return;
  auto& session = links_.session;
  if (kind_.check == CodeCheck::exists && session.pick.isediting) {
    if (!refuse_duplicate(cursor(), kind_.code_field, left, kit().op())) return;
    grid_->refresh();
    QTimer::singleShot(0, grid_, [this, left] { grid_->go(left, 0); });
  } else if (kind_.check == CodeCheck::mix_question) {
    resolve_mix_duplicates(session.ws, cursor(), table().read(left).get(baehap::BCODE), kit().op());
    grid_->refresh();
  }
}

void PickerForm::left_mix_place() {
  if (!entered_) return;
  table().update(entered_, [](store::Row& r) {
    model::MixParts parts{r.get(baehap::BGMAX), r.get(baehap::BHCGD), r.get(baehap::BSLMP), {}, {}};
    r[baehap::TYPE] = model::designation(parts, model::Derivation::cell_left).type;
  });
}

void PickerForm::toggle_deleted_shown() {
  auto& ws = links_.session.ws;
  ws.hide_deleted = !ws.hide_deleted;
  grid_->show_delete_marks(!ws.hide_deleted);
  grid_->refresh();
}

}  // namespace common
