// The tables a run leaves behind in SUPER<h>\SDBF: the batch list REV of the last load, the
// totals by mix type HAB, the day totals DAYHAB and the running totals MONHAB. The materials'
// total fields are named in materials.h; which materials a plant totals is in its variant.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field.h"
#include "platform/store/schema.h"
#include "platform/text/date.h"
#include "weighing/rules/variant.h"

namespace weighing {

namespace rev {
inline constexpr store::Field<text::Decimal> M3{"m3"};  ///< m³ of one batch
std::vector<store::FieldSpec> fields();
}  // namespace rev

namespace hab {
inline constexpr store::Field<std::string> TYPE{"type"};  ///< type text of the mix
inline constexpr store::Field<int> SNO{"sno"};            ///< plant 2: design code
inline constexpr store::Field<text::Decimal> M3{"m3"};
inline constexpr store::Field<text::Decimal> total(Material m) {
  return store::Field<text::Decimal>{names(m).hab};
}
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace hab

namespace dayhab {
inline constexpr store::Field<text::Decimal> TM3{"tm3"};
inline constexpr store::Field<text::Decimal> TT5{"tt5"};  ///< last batch time, seconds after midnight
inline constexpr store::Field<text::Decimal> total(Material m) {
  return store::Field<text::Decimal>{names(m).day};
}
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace dayhab

namespace monhab {
inline constexpr store::Field<text::Date> MDATE{"mdate"};  ///< working day of the last load added
inline constexpr store::Field<text::Decimal> MTM3{"mtm3"};
inline constexpr store::Field<text::Decimal> total(Material m) {
  return store::Field<text::Decimal>{names(m).month};
}
std::vector<store::FieldSpec> fields(const Variant& variant);
}  // namespace monhab

}  // namespace weighing
