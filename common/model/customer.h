// Customer codes (GCODE, and SCODE of schedule rows and tickets): six digits, the first of which
// classifies the customer.
#pragma once

#include <string_view>

namespace model {

/// First digit "2": a public-sector customer (관급); its orders are kept within their schedule,
/// coloured apart and totalled apart. Any other digit is private (사급).
bool is_public_sector(std::string_view code);
/// First digit "3": totalled apart in the reports.
bool is_three_block(std::string_view code);

}  // namespace model
