// Values a layout prints and compares: texts, exact numbers, dates and flags, from the data
// rows, the caller's variables or the writer's own totals.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/field.h"
#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace report {

using Datum = std::variant<std::string, text::Decimal, text::Date, bool>;

/// Names compared with ASCII letters in any case, as the tables compare field names.
struct Caseless {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

/// Report variables (START_DATE, FINAME, 결재칸수, ...) by name.
using Variables = std::map<std::string, Datum, Caseless>;

/// A field's value as a datum; memo fields read as text, date-times as their text.
Datum from_value(const store::Value& v);

/// The plain text of a datum: numbers with their own decimals, dates as "2004.05.31".
std::string plain_text(const Datum& d);

/// The number in a datum; text that is a number counts. Nothing for anything else.
std::optional<text::Decimal> as_number(const Datum& d);

/// True for a blank text, zero, the empty date and false.
bool is_empty(const Datum& d);

/// Orders two data: as numbers when both are numbers, as dates when both are dates, otherwise
/// as their texts with trailing blanks ignored.
std::weak_ordering compare(const Datum& a, const Datum& b);

}  // namespace report
