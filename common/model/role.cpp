/*
 * Turns the role into its word; every value but station gives KUVO.
 */
#include "common/model/role.h"

namespace model {

std::string_view role_word(Role r) { return r == Role::station ? "CHUL" : "KUVO"; }

}  // namespace model
