// A box of several lines bound to a field of a cursor's current record, a memo or a text field:
// it shows the text and writes what was typed when it is left, into the record it was typed on;
// an edit never outlives a change of record, and past the last record, or over a work area that
// holds no table, the box is empty and takes no typing.
#pragma once

#include <QPlainTextEdit>

#include "platform/store/field.h"
#include "platform/store/workspace.h"

namespace forms {
class Form;
}

namespace phonebook {

class MemoBox : public QPlainTextEdit {
 public:
  MemoBox(forms::Form& form, store::Area area, store::Field<std::string> field, QWidget* parent = nullptr);
  void reload();

 private:
  void store();

  store::Area area_;
  store::Field<std::string> field_;
  store::RecNo shown_ = 0;  ///< the record whose text the box shows
};

}  // namespace phonebook
