#include "platform/forms/bound_box.h"

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/store/workspace.h"

namespace forms {

BoundBox::BoundBox(Form& form, store::Cursor& cursor, std::string field, const QString& mask, QWidget* parent)
    : Box(parent), form_(form), cursor_(cursor), field_(std::move(field)) {
  const auto& schema = *cursor.table().schema();
  const auto& f = schema.fields()[schema.column(field_, schema.origin())];
  number_ = f.type == store::Type::number || f.type == store::Type::floating;
  set_format(mask, number_, number_ ? 0 : f.length);
  form.on_leave(this, [this](Key) { store(); });
  reload();
}

void BoundBox::reload() {
  if (edited() || cursor_.eof()) return;
  store::Row r = cursor_.row();
  int c = r.schema().column(field_, r.schema().origin());
  int places = mask().number() ? mask().decimals() : r.schema().fields()[c].decimals;
  set_value(QString::fromStdString(number_ ? r.number(c).to_string(places) : r.text(c)));
}

void BoundBox::store() {
  if (!edited() || cursor_.eof()) return;
  std::string typed = value().toStdString();
  cursor_.update([&](store::Row& r) {
    int c = r.schema().column(field_, r.schema().origin());
    if (number_) {
      r.set_value(c, text::Decimal::from_text(typed));
    } else {
      r.set_value(c, typed);
    }
  });
  set_value(QString::fromStdString(typed));
}

}  // namespace forms
