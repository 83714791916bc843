// Trucks and their drivers CARNO in MADBF. Copied as CNO, NAME into queue slots, tickets and
// the water-truck roster.
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace carno {
using store::Field;

inline constexpr Field<std::string> CNO{"CNO"};  ///< four digits; looked up by its last digits
inline constexpr Field<std::string> NAME{"NAME"};

std::vector<store::FieldSpec> fields();
std::vector<model::IndexTag> tags();

}  // namespace carno
