/*
 * Loads the cursor's field into the editor and writes it back on leaving, with the document's
 * modified flag deciding whether there is anything to write.
 */
#include "phonebook/screens/memo_box.h"

#include "platform/forms/form.h"

namespace phonebook {

MemoBox::MemoBox(forms::Form& form, store::Area area, store::Field<std::string> field, QWidget* parent)
    : QPlainTextEdit(parent), area_(area), field_(field) {
  setTabChangesFocus(true);
  form.on_leave(this, [this](forms::Key) { store(); });
  reload();
}

void MemoBox::reload() {
  store::RecNo at = area_.is_open() ? area_.cursor().recno() : 0;
  // With an edit begun on record 7, a reload on 7 keeps it; one on record 9 replaces it.
  if (document()->isModified() && at && at == shown_) return;  // still on the record typed into
  shown_ = at;
  setReadOnly(!at);
  setPlainText(at ? QString::fromStdString(area_.cursor().row().get(field_)) : QString());
  document()->setModified(false);
}

void MemoBox::store() {
  if (!document()->isModified()) return;
  if (!area_.is_open() ||
      area_.cursor().recno() != shown_) {  // the record typed into is gone: so is the edit
    reload();
    return;
  }
  std::string typed = toPlainText().toStdString();
  area_.cursor().update([&](store::Row& r) {
    const store::Schema& s = r.schema();
    // The column's type in the row's own schema decides the write: a memo column takes a
    // store::Memo, others the plain string.
    if (s.fields()[s.column(field_.name, s.origin())].type == store::Type::memo) {
      r[store::Field<store::Memo>(field_.name)] = store::Memo{typed};
    } else {
      r[field_] = typed;
    }
  });
  document()->setModified(false);
}

}  // namespace phonebook
