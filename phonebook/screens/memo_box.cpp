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
  store::RecNo at = cursor_.recno();
  if (document()->isModified() && at && at == shown_) return;  // still on the record typed into
  shown_ = at;
  setReadOnly(!at);
  setPlainText(at ? QString::fromStdString(cursor_.row().get(field_).text) : QString());
  document()->setModified(false);
}

void MemoBox::store() {
  if (!document()->isModified()) return;
  if (cursor_.recno() != shown_) {  // the record typed into is gone: so is the edit
    reload();
    return;
  }
  std::string typed = toPlainText().toStdString();
  cursor_.update([&](store::Row& r) { r[field_] = store::Memo{typed}; });
  document()->setModified(false);
}

}  // namespace phonebook
