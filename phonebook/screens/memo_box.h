// A box of several lines bound to a memo field of a cursor's current record: it shows the memo
// and writes what was typed when it is left, into the record it was typed on; an edit never
// outlives a change of record, and past the last record the box is empty and takes no typing.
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
  store::RecNo shown_ = 0;  ///< the record whose memo the box shows
};

}  // namespace phonebook
