// The mix designs: slots MDESIGN1 to MDESIGN9 in C:\morvel\MDBF, shared by both plants. One row
// per design, amounts in kg per m³. The first four fields stand in this order and are read by
// position; the amount of each material is read by the field number that PP row 1 gives for it,
// so the field order below is the one the installed mapping points into.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace weighing::mdesign {
using store::Field;
using text::Decimal;

inline constexpr Field<int> CODE{"CODE"};          ///< design code, the row key
inline constexpr Field<std::string> GMAX{"GMAX"};  ///< maximum aggregate size, mm
inline constexpr Field<int> HCGD{"HCGD"};          ///< strength
inline constexpr Field<int> SLMP{"SLMP"};          ///< slump
inline constexpr Field<Decimal> WC{"WC"};          ///< water-cement ratio, %
inline constexpr Field<Decimal> SA{"SA"};          ///< sand-aggregate ratio, %
inline constexpr Field<Decimal> GRAVEL[5] = {Field<Decimal>{"GRV1"}, Field<Decimal>{"GRV2"},
                                             Field<Decimal>{"GRV3"}, Field<Decimal>{"GRV4"},
                                             Field<Decimal>{"GRV5"}};
inline constexpr Field<Decimal> SAND{"SAND"}, SAND2{"SAND2"}, SAND3{"SAND3"};
inline constexpr Field<Decimal> CEMENT{"CEMENT"}, CEMENT2{"CEMENT2"}, CEMENT3{"CEMENT3"};
inline constexpr Field<Decimal> WATER{"WATER"}, WATER2{"WATER2"};
inline constexpr Field<Decimal> ADM{"ADM"}, ADM1{"ADM1"}, ADM2{"ADM2"}, ADM3{"ADM3"};
inline constexpr Field<Decimal> UTW{"UTW"};  ///< unit weight
inline constexpr Field<Decimal> GOL[4] = {Field<Decimal>{"GOL1"}, Field<Decimal>{"GOL2"},
                                          Field<Decimal>{"GOL3"},
                                          Field<Decimal>{"GOL4"}};  ///< the browse's copies of G1..G4

std::vector<store::FieldSpec> fields();
/// Field numbers, counted from 1, of the amounts in fields(): what PP row 1 is installed with.
/// In material order (materials.h).
std::vector<int> installed_mapping();

/// Slot file name for a slot digit "1".."9"; nothing for any other character, which never
/// becomes part of a file name.
std::optional<std::string> slot_file(char digit);

}  // namespace weighing::mdesign
