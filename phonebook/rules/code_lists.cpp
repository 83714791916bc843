/*
 * Deleting only marks the row, then moves to the next entry or back to the last.
 */
#include "phonebook/rules/code_lists.h"

namespace phonebook {

store::RecNo add_entry(store::Cursor& list) {
  return list.append([](store::Row&) {});
}

void delete_entry(store::Cursor& list) {
  if (list.eof()) return;
  list.table().set_deleted(list.recno(), true);
  if (!list.next()) list.bottom();
}

}  // namespace phonebook
