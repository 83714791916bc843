// Construction sites HYUN in MADBF. Copied into schedule rows as HCODE, HYUN, H_TEL, S_HYUN.
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace hyun {
using store::Field;

inline constexpr Field<std::string> HCODE{"HCODE"};        ///< four digits, zero-filled ("0001")
inline constexpr Field<std::string> HYUNJANG{"HYUNJANG"};  ///< site name
inline constexpr Field<std::string> TEL{"TEL"};
inline constexpr Field<std::string> REMK{"REMK"};

std::vector<store::FieldSpec> fields();
std::vector<model::IndexTag> tags();

}  // namespace hyun
