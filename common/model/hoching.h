// Ticket settings HOCHING in MADBF: one record, kept across days, edited on the station's main
// form and printed on the tickets.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace hoching {
using store::Field;
using text::Decimal;

inline constexpr Field<Decimal> BATCH_M3_1{"배치수1"};  ///< m³ per batch of plant 1
inline constexpr Field<Decimal> BATCH_M3_2{"배치수2"};  ///< m³ per batch of plant 2
inline constexpr Field<Decimal> AIR1{"air1"};           ///< air content in per cent, "9.9"
inline constexpr Field<Decimal> AIR2{"air2"};           ///< its tolerance, shown after "±"
inline constexpr Field<std::string> YUM{"yum"};         ///< chloride content, as printed
inline constexpr Field<std::string> SHIPPER{"출하자"};  ///< shipper who confirms the ticket
inline constexpr Field<std::string> CLASS{"표특"};      ///< classification of the product
inline constexpr Field<std::string> SAND{"모래"};
inline constexpr Field<std::string> REMARK1{"비고1"};

std::vector<store::FieldSpec> fields();

}  // namespace hoching
