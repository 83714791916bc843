// A box of several lines bound to a field of a cursor's current record, a memo or a text field:
// it shows the text and writes what was typed when it is left, into the record it was typed on;
// an edit never outlives a change of record, and past the last record the box is empty and takes
// no typing.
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
  MemoBox(forms::Form& form, store::Cursor& cursor, store::Field<std::string> field,
          QWidget* parent = nullptr);
  void reload();

 private:
  void store();

  store::Cursor& cursor_;
  store::Field<std::string> field_;
  store::RecNo shown_ = 0;  ///< the record whose text the box shows
};

}  // namespace phonebook
