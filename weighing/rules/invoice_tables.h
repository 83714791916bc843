// The invoices of one working day: the staging table SUPPAN that the import fills, and the day
// invoice file DATA\DA<yymmdd> (made from the template DATA\SUP_SONG) that the invoice list
// keeps and the computation reads, with its copies of the band corrections (corrections.h).
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"
#include "platform/text/date.h"
#include "weighing/rules/variant.h"

namespace weighing {

/// Fields both tables share, matched by name when the list appends the staged rows.
namespace invoice {
using store::Field;
inline constexpr Field<text::Date> DATE{"DATE"};     ///< the working day
inline constexpr Field<std::string> TIME{"TIME"};    ///< HHMM of the ticket
inline constexpr Field<std::string> BCODE{"BCODE"};  ///< mix code in the variant's scheme
inline constexpr Field<std::string> BHAP{"BHAP"};    ///< mix designation
inline constexpr Field<text::Decimal> LUBE{"LUBE"};  ///< m³ of the load
inline constexpr Field<std::string> CNO{"CNO"};      ///< truck number, right-aligned in four
}  // namespace invoice

namespace suppan {
using namespace invoice;
inline constexpr store::Field<int> NO{"NO"};            ///< running number of the staged rows
inline constexpr store::Field<std::string> SNO{"SNO"};  ///< the same text as BCODE
std::vector<store::FieldSpec> fields();
}  // namespace suppan

namespace song_data {
using namespace invoice;
inline constexpr store::Field<std::string> MSX{"MSX"};  ///< slot digit, for the list's display
/// Fields of the template SUP_SONG and every DA<yymmdd> of the plant.
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace song_data

}  // namespace weighing
