// Looking masters up by typed codes: the first record, in the cursor's order, whose code begins
// with what was typed (rows marked deleted are not seen while they are hidden).
#pragma once

#include <optional>
#include <string>

#include "platform/store/workspace.h"

namespace common {

std::optional<store::Row> first_beginning_with(const store::Cursor& master,
                                               const store::Field<std::string>& code,
                                               const std::string& typed);

/// The first record, in the cursor's order, whose code holds `part` anywhere; an empty `part`
/// finds nothing.
std::optional<store::Row> first_containing(const store::Cursor& master, const store::Field<std::string>& code,
                                           const std::string& part);
/// The first record, in the cursor's order, whose code ends with `typed`: trucks are known by
/// the last digits of their number.
std::optional<store::Row> first_ending_with(const store::Cursor& master,
                                            const store::Field<std::string>& code, const std::string& typed);

/// The typed text without its blanks, as lookups take it.
std::string without_blanks(std::string_view typed);
/// The code a caller hands a picker from its cell: nothing when the cell holds no letter or
/// digit, as an empty "9-999" cell shows only its hyphen.
std::string code_asked(std::string_view cell);

}  // namespace common
