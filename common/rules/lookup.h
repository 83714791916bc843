// Looking masters up by typed codes: the first record, in record order, whose code begins with
// what was typed (rows marked deleted are not seen).
#pragma once

#include <optional>
#include <string>

#include "platform/store/workspace.h"

namespace common {

std::optional<store::Row> first_beginning_with(const store::Cursor& master,
                                               const store::Field<std::string>& code,
                                               const std::string& typed);

/// The typed text without its blanks, as lookups take it.
std::string without_blanks(std::string_view typed);

}  // namespace common
