// Customers GER in MADBF. A schedule row or ticket copies them as SCODE, SAHO, S_TEL, S_GER.
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace ger {
using store::Field;

inline constexpr Field<std::string> GCODE{"GCODE"};  ///< six digits; the first classifies (customer.h)
inline constexpr Field<std::string> GERAE{"GERAE"};  ///< customer name
inline constexpr Field<std::string> TEL{"TEL"};
inline constexpr Field<std::string> REMK{"REMK"};

/// In this order: the picker shows the third and fourth field by position.
std::vector<store::FieldSpec> fields();
std::vector<model::IndexTag> tags();

}  // namespace ger
