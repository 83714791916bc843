// Mixes BAEHAP in MADBF. TYPE and HONHWA are derived from the other fields (designation.h).
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace baehap {
using store::Field;

inline constexpr Field<std::string> BCODE{"BCODE"};    ///< "9-999"; the first digit names the design table
inline constexpr Field<std::string> BGMAX{"BGMAX"};    ///< maximum aggregate size
inline constexpr Field<std::string> BHCGD{"BHCGD"};    ///< strength, or "1:" and the mortar ratio digit
inline constexpr Field<std::string> BSLMP{"BSLMP"};    ///< slump
inline constexpr Field<std::string> HONH{"HONH"};      ///< admixture
inline constexpr Field<std::string> REMK{"REMK"};      ///< classification
inline constexpr Field<std::string> TYPE{"TYPE"};      ///< designation
inline constexpr Field<std::string> HONHWA{"HONHWA"};  ///< REMK followed by HONH

inline constexpr int remk_width = 10;
inline constexpr int honh_width = 20;

std::vector<store::FieldSpec> fields();
/// REMK's width in a plant's own mix table: HONHWA holds the classification at that width, then
/// the admixture. Ours when the table has no REMK.
int remk_width_of(const store::Schema& mixes);
/// T_SAHO orders by the designation itself.
std::vector<model::IndexTag> tags();

}  // namespace baehap
