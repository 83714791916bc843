// Cement kinds SIMENT in MADBF: code first, name second. Schedule rows copy the name as SIMEN.
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace siment {
using store::Field;

inline constexpr Field<std::string> SNO{"SNO"};  ///< one digit
inline constexpr Field<std::string> SIMENT{"SIMENT"};

std::vector<store::FieldSpec> fields();
std::vector<model::IndexTag> tags();

}  // namespace siment
