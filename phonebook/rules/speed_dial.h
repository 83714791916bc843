// The speed-dial groups: three one-record tables whose twelve names stand on twelve buttons each,
// and the title of each group. A button name is a copy of a contact's name, or of its beginning;
// the contact is found again by it whenever the button is pointed at.
#pragma once

#include <string>
#include <string_view>

#include "phonebook/rules/contacts.h"
#include "platform/store/workspace.h"

namespace phonebook {

inline constexpr int speed_dial_groups = 3;

/// The tooltip of a button with `caption`; the contact found, if any, becomes current.
std::string button_tip(Contacts& contacts, std::string_view caption);

/// The stored name of button `k` (1..12) and the group's title.
std::string button_name(store::Cursor& group, int k);
std::string group_title(store::Cursor& group);
/// Stores what the user typed or picked, trimmed and cut to the field.
void set_button_name(store::Cursor& group, int k, std::string_view name);
void set_group_title(store::Cursor& group, std::string_view title);

}  // namespace phonebook
