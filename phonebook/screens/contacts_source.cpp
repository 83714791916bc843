#include "phonebook/screens/contacts_source.h"

namespace phonebook {

void ContactsSource::write(store::RecNo recno, int column, const store::Value& value) {
  store::Table& t = contacts_.cursor().table();
  t.update(recno, [&](store::Row& r) { r.set_value(column, value); });
  if (auto i = index_of(recno)) rows_[*i] = t.read(recno);
  if (written) written(recno);
}

void ContactsSource::set_deleted(store::RecNo recno, bool deleted) {
  contacts_.cursor().table().set_deleted(recno, deleted);
  refresh();
}

}  // namespace phonebook
