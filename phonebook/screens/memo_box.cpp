#include "phonebook/screens/memo_box.h"

#include "platform/forms/form.h"
#include "platform/store/workspace.h"

namespace phonebook {

MemoBox::MemoBox(forms::Form& form, store::Cursor& cursor, store::Field<std::string> field, QWidget* parent)
    : QPlainTextEdit(parent), cursor_(cursor), field_(field) {
  setTabChangesFocus(true);
  form.on_leave(this, [this](forms::Key) { store(); });
  reload();
}

void MemoBox::reload() {
  if (document()->isModified()) return;
  setPlainText(cursor_.eof() ? QString() : QString::fromStdString(cursor_.row().get(field_)));
  document()->setModified(false);
}

void MemoBox::store() {
  if (!document()->isModified() || cursor_.eof()) return;
  std::string typed = toPlainText().toStdString();
  cursor_.update([&](store::Row& r) {
    const store::Schema& s = r.schema();
    if (s.fields()[s.column(field_.name, s.origin())].type == store::Type::memo) {
      r[store::Field<store::Memo>(field_.name)] = store::Memo{typed};
    } else {
      r[field_] = typed;
    }
  });
  document()->setModified(false);
}

}  // namespace phonebook
