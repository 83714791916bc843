// The two short code lists: my call-back numbers and the names a speed-dial group may take.
#pragma once

#include "platform/store/workspace.h"

namespace phonebook {

/// Appends an empty entry and makes it current.
store::RecNo add_entry(store::Cursor& list);
/// Deletes the current entry; the next becomes current, or the last one when none follows.
void delete_entry(store::Cursor& list);

}  // namespace phonebook
