/*
 * Carries one field between a cursor's current record and the box. `reload` notes the record it
 * showed in `shown_`, and both ways of writing, on leaving and at each edit, compare the cursor
 * with it first, so text typed on one record never lands on another. Numbers pass through Decimal,
 * other fields as text.
 */
#include "platform/forms/bound_box.h"

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/store/workspace.h"

namespace forms {

BoundBox::BoundBox(Form& form, store::Cursor& cursor, std::string field, const QString& mask, QWidget* parent)
    : Box(parent), form_(form), cursor_(&cursor), field_(std::move(field)) {
  bind(mask);
}

BoundBox::BoundBox(Form& form, store::Area area, std::string field, const QString& mask, QWidget* parent)
    : Box(parent), form_(form), area_(area), field_(std::move(field)) {
  bind(mask);
}

void BoundBox::bind(const QString& mask) {
  form_.on_leave(this, [this](Key) { store(); });
  if (!cursor()) {
    setReadOnly(true);
    return;
  }
  const auto& schema = *cursor()->table().schema();
  const auto& f = schema.fields()[schema.column(field_, schema.origin())];
  // `number_` and the mask must be set before `reload`, which formats by them.
  number_ = f.type == store::Type::number || f.type == store::Type::floating;
  set_field(mask, f);
  reload();
}

// A work area is asked anew each time, since its table may be closed or changed between calls; do
// not keep the pointer.
store::Cursor* BoundBox::cursor() const {
  if (cursor_) return cursor_;
  return area_ && area_->is_open() ? &area_->cursor() : nullptr;
}

void BoundBox::reload() {
  store::Cursor* c = cursor();
  store::RecNo at = c ? c->recno() : 0;
  if (edited() && at && at == shown_) return;  // still on the record being typed into
  shown_ = at;
  setReadOnly(!at);  // past the last record there is nothing to type into
  // Record number 0 stands for no record, or no cursor at all.
  if (!at) {
    set_value({});
    return;
  }
  store::Row r = c->row();
  int f = r.schema().column(field_, r.schema().origin());
  // A numeric mask decides the places, else the field does: 6 under "9999.99" shows as 6.00.
  int places = mask().number() ? mask().decimals() : r.schema().fields()[f].decimals;
  set_value(QString::fromStdString(number_ ? r.number(f).to_string(places) : r.text(f)));
}

void BoundBox::store_as_typed() {
  // textEdited is not emitted by setText, so a `reload` does not write back.
  connect(this, &QLineEdit::textEdited, this, [this] {
    store::Cursor* bound = cursor();
    if (!bound || bound->eof() || bound->recno() != shown_) return;
    // What is committed so far: a syllable still being composed stays with the input method.
    form_.kit().gate().run([&] { write(text().toStdString()); });
  });
}

void BoundBox::store() {
  store::Cursor* bound = cursor();
  if (!edited()) return;
  if (!bound || bound->recno() != shown_) {  // the record typed into is gone: so is the edit
    reload();
    return;
  }
  // value() first commits a syllable still being composed, so it is stored too.
  std::string typed = value().toStdString();
  write(typed);
  // Shows the value as stored and clears the edited mark, so leaving again writes nothing.
  set_value(QString::fromStdString(typed));
}

// Callers must have checked that there is a cursor and that it is on `shown_`.
void BoundBox::write(const std::string& typed) {
  cursor()->update([&](store::Row& r) {
    int c = r.schema().column(field_, r.schema().origin());
    if (number_) {
      r.set_value(c, text::Decimal::from_text(typed));
    } else {
      r.set_value(c, typed);
    }
  });
}

}  // namespace forms
