// New customer and site codes, handed out in blocks named by their leading digits: the operator
// types the block ("2", "21") and gets the first free code after the run that starts at the
// block's base. Codes are typed, not numbered, for the other masters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

enum class Numbering { customers, sites };

/// The code's full width: six digits for customers, four for sites.
int code_width(Numbering n);
/// Whether the typed code is numbered: a code typed with its full width stays as typed.
bool needs_number(Numbering n, std::string_view typed);
/// The next code of the block `typed` names, among `codes` (those seen now, in any order).
/// Nothing when the run reaches past the last code of the width.
std::optional<std::string> next_code(Numbering n, std::string_view typed, std::vector<std::string> codes);
/// The refusal shown when a block is full.
std::string block_full_message(Numbering n);

}  // namespace common
