// A box bound to a field of a cursor's current record: it shows the field and writes what was
// typed when it is left, into the record it was typed on. An edit never outlives a change of
// record. Past the last record, or bound to a work area that holds no table, it stays empty and
// takes no typing.
#pragma once

#include <string>

#include "platform/forms/box.h"

#include "platform/store/workspace.h"

namespace forms {

class Form;

class BoundBox : public Box {
 public:
  /// `mask` as for any box; numbers take their places from it.
  BoundBox(Form& form, store::Cursor& cursor, std::string field, const QString& mask = {},
           QWidget* parent = nullptr);
  BoundBox(Form& form, store::Area area, std::string field, const QString& mask = {},
           QWidget* parent = nullptr);
  /// Reads the field afresh; what is being typed stays while the cursor is on its record.
  void reload();
  /// Writes the field at every key typed, for readers elsewhere that follow it, and not only when
  /// the box is left.
  void store_as_typed();
  const std::string& field() const { return field_; }

 private:
  void bind(const QString& mask);
  void store();
  void write(const std::string& typed);
  /// The cursor bound to; none when the work area holds no table.
  store::Cursor* cursor() const;

  Form& form_;
  store::Cursor* cursor_ = nullptr;
  std::optional<store::Area> area_;
  std::string field_;
  store::RecNo shown_ = 0;  ///< the record whose field the box shows
  bool number_ = false;
};

}  // namespace forms
