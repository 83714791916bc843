#include "phonebook/screens/memo_box.h"

#include "platform/forms/form.h"
#include "platform/store/workspace.h"

namespace phonebook {

MemoBox::MemoBox(forms::Form& form, store::Cursor& cursor, store::Field<store::Memo> field, QWidget* parent)
    : QPlainTextEdit(parent), cursor_(cursor), field_(field) {
  setTabChangesFocus(true);
  form.on_leave(this, [this](forms::Key) { store(); });
  reload();
}

void MemoBox::reload() {
  if (document()->isModified()) return;
  setPlainText(cursor_.eof() ? QString() : QString::fromStdString(cursor_.row().get(field_).text));
  document()->setModified(false);
}

void MemoBox::store() {
  if (!document()->isModified() || cursor_.eof()) return;
  std::string typed = toPlainText().toStdString();
  cursor_.update([&](store::Row& r) { r[field_] = store::Memo{typed}; });
  document()->setModified(false);
}

}  // namespace phonebook
