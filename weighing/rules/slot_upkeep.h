// Adding and erasing mix-design slots: a new slot starts as a copy of slot 1, and no slot that
// has a file is ever overwritten.
#pragma once

#include <string>

#include "weighing/rules/places.h"

namespace weighing {

/// Slot `digit` (2..9) as a copy of slot 1, when it has no file. False when nothing was made.
/// Throws a Failure when slot 1 is missing.
bool add_slot(const Places& places, char digit);
/// Erases slot `digit` (1..9); false when it had no file.
bool erase_slot(const Places& places, char digit);
/// The check's message: each missing slot's number on a line, then "번 배합자료 화일 없습니다.".
std::string missing_slots_message(const Places& places);

}  // namespace weighing
