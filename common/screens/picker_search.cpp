// The pickers' search boxes and header clicks: a table order, and the first record in it that
// the typed text finds.
#include "common/rules/lookup.h"
#include "common/rules/session.h"
#include "common/screens/picker_form.h"
#include "platform/forms/mask.h"

namespace common {

void PickerForm::search(const SearchBox& box, const QString& text) {
  std::string typed = text.toStdString();
  if (typed == forms::Mask(box.mask, false).blank_text()) typed.clear();  // only the mask's literals
  if (box.match == SearchBox::Match::designation) {
    typed = typed.substr(0, typed.find(' '));
  } else {
    typed = without_blanks(typed);
  }
  sort_by(box.field);
  store::Field<std::string> field(box.field);
  auto found = box.match == SearchBox::Match::ends ? first_ending_with(cursor(), field, typed)
                                                   : first_beginning_with(cursor(), field, typed);
  // A search that finds nothing leaves the cursor at the end.
  const auto& rows = source_->rows();
  store::RecNo to = found ? found->recno() : rows.empty() ? 0 : rows.back().recno();
  grid_->go(to, 0);
}

void PickerForm::sort_by(const char* field) {
  cursor().set_order(store::key::text(field));
  order_field_ = field;
  grid_->refresh();
  paint();
}

}  // namespace common
