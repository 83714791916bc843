// Pictures: how a layout item shows its value.
//
//   "9,999.99"   a number: one 9 (or #) a digit, "," groups thousands, "." the decimals;
//                rounded half away from zero; a number with more digits than the picture
//                shows as asterisks, never as a cut number
//   "99:99"      a text: 9, X, # and ! take the next character of the value (! in capitals),
//                other characters are written as they are (and skipped in the value when it
//                has them at that place), so "99:99" shows "1405" as "14:05"
//   "YYYY.MM.DD" a date: YYYY, YY, MM and DD replaced by its year, month and day
//   "@!"         a function before the picture: ! capitals, Z blank when zero or empty
//
// No picture shows the value's plain text.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/datum.h"

namespace report {

std::string format(const Datum& value, std::string_view picture);

}  // namespace report
