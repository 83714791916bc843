// Which program is running: the shipping-room station or the office. Shared modules choose their
// behaviour by it; the configuration record carries it as the role word.
#pragma once

#include <string_view>

namespace model {

enum class Role { station, office };

/// "CHUL" at the station, "KUVO" at the office.
std::string_view role_word(Role r);

}  // namespace model
