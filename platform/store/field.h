// Typed names of fields. A table's code names its fields once, as constants:
//   inline constexpr Field<Decimal> YE{"YE"};
// and reads and writes rows through them; the file's header decides where the bytes are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace store {

using RecNo = std::uint32_t;

/// Text of a memo field, in UTF-8.
struct Memo {
  std::string text;
  friend bool operator==(const Memo&, const Memo&) = default;
};

/// Bytes of an object field, as stored.
struct Blob {
  std::string bytes;
  friend bool operator==(const Blob&, const Blob&) = default;
};

/// A field's value read by position, for code that walks fields it does not know.
using Value = std::variant<std::string, text::Decimal, text::Date, bool, text::DateTime, Memo, Blob>;

template <class T>
struct Field {
  std::string_view name;
  constexpr explicit Field(std::string_view n) : name(n) {}
};

}  // namespace store
