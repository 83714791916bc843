// The day tickets SO<yymmdd>.DBF in SODBF: one row per issued ticket, in issue order. Rows are
// only appended and changed in place, so record n stays ticket n of the day. The template
// SONGJANG.DBF ships without rows; so does the scratch template SEDBF\IM_SONG.DBF.
#pragma once

#include <string>
#include <vector>

#include "common/model/yejung.h"
#include "platform/text/date.h"

namespace songjang {
using store::Field;
using text::Decimal;

// Copied from the schedule row at issue.
using yejung::BCODE;
using yejung::BHAP;
using yejung::CODE;
using yejung::GOL;
using yejung::H_TEL;
using yejung::HCODE;
using yejung::HON;
using yejung::HONHWA;
using yejung::HYUN;
using yejung::PRT;
using yejung::S_GER;
using yejung::S_HYUN;
using yejung::S_TEL;
using yejung::SAHO;
using yejung::SCODE;
using yejung::SIMEN;

inline constexpr Field<text::Date> DATE{"DATE"};         ///< issue date, also after midnight
inline constexpr Field<std::string> TIME{"TIME"};        ///< hhmm of the slot, or of the clock at issue
inline constexpr Field<int> CONO{"CONO"};                ///< serial number of the ticket in its day
inline constexpr Field<std::string> CNO{"CNO"};          ///< truck number
inline constexpr Field<std::string> NAME{"NAME"};        ///< driver
inline constexpr Field<int> NUGE1{"NUGE1"};              ///< load number within the order
inline constexpr Field<Decimal> NUGE2{"NUGE2"};          ///< the order's shipped m³ after this load
inline constexpr Field<std::string> MOLTAL{"MOLTAL"};    ///< mortar ratio n of 1:n; "9" general; blank none
inline constexpr Field<std::string> M_BCODE{"M_BCODE"};  ///< mix code of the mortar
inline constexpr Field<std::string> M_BHAP{"M_BHAP"};    ///< designation of the mortar
inline constexpr Field<Decimal> LUBE{"LUBE"};            ///< m³ on the ticket
inline constexpr Field<Decimal> MOLLUBE{"MOLLUBE"};      ///< m³ of mortar added, or of a returned load
inline constexpr Field<std::string> BNO{"BNO"};          ///< plant digit (plant.h)
inline constexpr Field<int> CHEK{"CHEK"};                ///< status code (chek.h)
inline constexpr Field<std::string> CHEK_CONT{"CHEK_CONT"};  ///< status word

/// Fields of the template SONGJANG.DBF and of the scratch ticket copies.
std::vector<store::FieldSpec> fields();

}  // namespace songjang
