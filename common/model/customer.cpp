/*
 * Classifies customers by the code's first character; an empty code matches neither.
 */
#include "common/model/customer.h"

namespace model {

bool is_public_sector(std::string_view code) { return code.starts_with('2'); }
bool is_three_block(std::string_view code) { return code.starts_with('3'); }

}  // namespace model
