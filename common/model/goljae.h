// Aggregate kinds GOLJAE in MADBF: code first, name second (the picker shows them by position).
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace goljae {
using store::Field;

inline constexpr Field<std::string> GNO{"GNO"};  ///< one digit
inline constexpr Field<std::string> GOL{"GOL"};

std::vector<store::FieldSpec> fields();
std::vector<model::IndexTag> tags();

}  // namespace goljae
