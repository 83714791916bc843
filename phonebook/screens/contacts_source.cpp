/*
 * Writes a grid's edits and deletion marks into the contacts' table and brings the held rows back
 * in step with it.
 */
#include "phonebook/screens/contacts_source.h"

namespace phonebook {

const store::Schema& ContactsSource::schema() const {
  static const store::Schema none({});
  return contacts_.is_open() ? *contacts_.cursor().table().schema() : none;
}

void ContactsSource::write(store::RecNo recno, int column, const store::Value& value) {
  store::Table& t = contacts_.cursor().table();
  t.update(recno, [&](store::Row& r) { r.set_value(column, value); });
  // Only the changed row is read again, so it keeps its place until the next refresh.
  if (auto i = index_of(recno)) rows_[*i] = t.read(recno);
  if (written) written(recno);
}

void ContactsSource::set_deleted(store::RecNo recno, bool deleted) {
  contacts_.cursor().table().set_deleted(recno, deleted);
  refresh();
}

}  // namespace phonebook
