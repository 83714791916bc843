// A box of several lines bound to a field of a cursor's current record, a memo or a text field:
// it shows the text and writes what was typed when it is left.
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
};

}  // namespace phonebook
