// A box bound to a field of a cursor's current record: it shows the field and writes what was
// typed when it is left.
#pragma once

#include <string>

#include "platform/forms/box.h"

namespace store {
class Cursor;
}

namespace forms {

class Form;

class BoundBox : public Box {
 public:
  /// `mask` as for any box; numbers take their places from it.
  BoundBox(Form& form, store::Cursor& cursor, std::string field, const QString& mask = {},
           QWidget* parent = nullptr);
  /// Reads the field afresh (what is being typed stays).
  void reload();
  const std::string& field() const { return field_; }

 private:
  void store();

  Form& form_;
  store::Cursor& cursor_;
  std::string field_;
  bool number_ = false;
};

}  // namespace forms
