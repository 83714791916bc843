// The texts the modem is sent, and the numbers taken apart before they are dialled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "phonebook/rules/dial_request.h"

namespace phonebook {

inline constexpr char cr = '\r';

/// Set-up strings, sent one after the other: the speaker (1 loud .. 4 mute) and echo off.
std::vector<std::string> setup_strings(int speaker);

/// "ATDT" [outside digit ","] number [",,,,," ["1,"] call-back "*,*"] CR. A control character in
/// a number would end the command and start another, so none is ever sent as part of one.
std::string dial_string(const DialRequest& request, std::string_view outside_digit);

/// The parts of a telephone field between its commas, each as it stands.
std::vector<std::string> split_numbers(std::string_view text);

/// A chosen part cleaned for dialling: digits and '-' stay, each '+' is a long wait of six
/// commas, everything else goes.
std::string clean_entry(std::string_view entry);

/// The number a speed-dial tooltip carries: what stands after its first ':' and before its first
/// ','; empty when they are missing or out of order.
std::string number_from_tip(std::string_view tip);

/// Blanks and control characters gone from both ends.
std::string trimmed(std::string_view s);

/// Trimmed, and without the control characters inside: a number as it is dialled.
std::string without_controls(std::string_view s);

}  // namespace phonebook
