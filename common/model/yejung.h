// The day schedule YE<yymmdd>.DBF in YEDBF: one row per order of the day, in display order.
// Its template YEJUNG.DBF ships without rows; a new day's file gets one blank row numbered 1.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"
#include "platform/store/table.h"

namespace yejung {
using store::Field;
using text::Decimal;

inline constexpr Field<int> CODE{"CODE"};                ///< number of the order within its day ("No")
inline constexpr Field<std::string> SCODE{"SCODE"};      ///< customer code; "2..." is a public-sector order
inline constexpr Field<std::string> SAHO{"SAHO"};        ///< customer name
inline constexpr Field<std::string> S_TEL{"S_TEL"};      ///< customer telephone
inline constexpr Field<std::string> S_GER{"S_GER"};      ///< customer remark
inline constexpr Field<std::string> HCODE{"HCODE"};      ///< site code, four digits
inline constexpr Field<std::string> HYUN{"HYUN"};        ///< site name
inline constexpr Field<std::string> H_TEL{"H_TEL"};      ///< site telephone
inline constexpr Field<std::string> S_HYUN{"S_HYUN"};    ///< site remark
inline constexpr Field<std::string> GNO{"GNO"};          ///< aggregate code
inline constexpr Field<std::string> GOL{"GOL"};          ///< aggregate name
inline constexpr Field<std::string> SNO{"SNO"};          ///< cement code
inline constexpr Field<std::string> SIMEN{"SIMEN"};      ///< cement name
inline constexpr Field<std::string> BCODE{"BCODE"};      ///< mix code "9-999"
inline constexpr Field<std::string> BHAP{"BHAP"};        ///< mix designation "99-999-99XXX"
inline constexpr Field<std::string> HONHWA{"HONHWA"};    ///< classification and admixture of the mix
inline constexpr Field<Decimal> YE{"YE"};                ///< m³ scheduled
inline constexpr Field<Decimal> CH{"CH"};                ///< m³ shipped: LUBE of the counted tickets
inline constexpr Field<Decimal> JAN{"JAN"};              ///< m³ remaining, YE - CH
inline constexpr Field<int> NUGE{"NUGE"};                ///< loads shipped
inline constexpr Field<std::string> F_TIME{"F_TIME"};    ///< time of the last load, hhmm
inline constexpr Field<std::string> F_CARNO{"F_CARNO"};  ///< truck of the last load
inline constexpr Field<std::string> REMK{"REMK"};        ///< free remark ("차량현황")
inline constexpr Field<int> PRT{"PRT"};                  ///< ticket layout: 0 own firm, 1 other firm
inline constexpr Field<int> SPC_TIME{"SPC_TIME"};        ///< minutes between loads ("간격")
inline constexpr Field<int> HON{"HON"};                  ///< 1: a long-distance order
inline constexpr Field<Decimal> MG{"MG"};                ///< kept for other plants' files

/// Fields of the template YEJUNG.DBF and of the scratch copies of schedules.
std::vector<store::FieldSpec> fields();

/// The record holding order `code` now: the station moves orders by moving records, so what was
/// at `was` may have gone elsewhere. `was` while it still holds the order, or for number 0 (the
/// orders the office deleted, which stay by record), or when no live record carries it.
store::RecNo holding(const store::Table& schedule, store::RecNo was, int code);

}  // namespace yejung
