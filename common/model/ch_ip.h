// The loading queues CH_IP1 (plant 1) and CH_IP2 (plant 2) in MADBF. Record k is slot k of the
// plant's queue: slot 1 is being batched, slots 1 to 3 go to the panel, new loads enter slots 1
// to 4, slot 6 is the re-route slot. Records are never deleted or reordered; CODE 0 is empty.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"

namespace ch_ip {
using store::Field;
using text::Decimal;

inline constexpr Field<int> CODE{"CODE"};            ///< schedule CODE of the order; 0 empty slot
inline constexpr Field<std::string> SAHO{"SAHO"};    ///< customer name
inline constexpr Field<std::string> HYUN{"HYUN"};    ///< site name, or its start and "(몰탈추가)"
inline constexpr Field<std::string> TYPE{"TYPE"};    ///< designation followed by 9 characters of HONHWA
inline constexpr Field<std::string> BCODE{"BCODE"};  ///< mix code, sent to the panel as the recipe
inline constexpr Field<int> CHK{"CHK"};              ///< confirm digit as typed
inline constexpr Field<std::string> BNO{"BNO"};      ///< plant digit of the load
inline constexpr Field<Decimal> LUBE{"LUBE"};        ///< m³ to batch
inline constexpr Field<Decimal> S_LUBE{"S_LUBE"};    ///< m³ printed on the ticket
inline constexpr Field<std::string> CNO{"CNO"};      ///< truck number
inline constexpr Field<std::string> NAME{"NAME"};    ///< driver
inline constexpr Field<std::string> TIME{"TIME"};    ///< hhmm; "-" or blank: the clock at issue
inline constexpr Field<std::string> MOLTAL{"MOLTAL"};
inline constexpr Field<Decimal> MOLLUBE{"MOLLUBE"};
inline constexpr Field<std::string> M_BCODE{"M_BCODE"};
inline constexpr Field<std::string> M_BHAP{"M_BHAP"};
inline constexpr Field<Decimal> SLMP{"SLMP"};  ///< kept for other plants' files

/// Slots a queue is installed with; the re-route slot 6 is added when first needed.
inline constexpr int installed_slots = 5;
inline constexpr int reroute_slot = 6;

std::vector<store::FieldSpec> fields();

}  // namespace ch_ip
