// A box of several lines bound to a memo field of a cursor's current record: it shows the memo
// and writes what was typed when it is left.
#pragma once

#include <QPlainTextEdit>

#include "platform/store/field.h"

namespace forms {
class Form;
}
namespace store {
class Cursor;
}

namespace phonebook {

class MemoBox : public QPlainTextEdit {
 public:
  MemoBox(forms::Form& form, store::Cursor& cursor, store::Field<store::Memo> field,
          QWidget* parent = nullptr);
  void reload();

 private:
  void store();

  store::Cursor& cursor_;
  store::Field<store::Memo> field_;
};

}  // namespace phonebook
