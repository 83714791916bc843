// Water-truck trips WA<yymmdd>.DBF in WADBF: one row per water truck of the day. Each row carries
// the day of its file in DATE; files written by other plants may lack it, so whoever gathers
// rows takes their date through date_of.
#pragma once

#include <string>
#include <vector>

#include "common/model/index_tag.h"
#include "platform/store/row.h"
#include "platform/text/date.h"

namespace wator {
using store::Field;

inline constexpr Field<std::string> CNO{"CNO"};      ///< truck number
inline constexpr Field<std::string> NAME{"NAME"};    ///< driver
inline constexpr Field<int> WA_NUGE1{"WA_NUGE1"};    ///< water trips of the truck ("회전수")
inline constexpr Field<std::string> CHECK{"CHECK"};  ///< remark ("구분")
inline constexpr Field<text::Date> DATE{"DATE"};     ///< the day of the file

/// Fields of the template WATOR.DBF and of its scratch copy.
std::vector<store::FieldSpec> fields();
/// Tags of the structural index that goes with the template and every day's file.
std::vector<model::IndexTag> tags();

/// The row's DATE, or `file_day` when the row has none or a blank one.
text::Date date_of(const store::Row& row, text::Date file_day);

}  // namespace wator
