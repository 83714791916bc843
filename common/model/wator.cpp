/*
 * Describes the water-trip table with its index tags, and settles which day a row belongs to.
 */
#include "common/model/wator.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"

namespace wator {
using namespace model;

std::vector<store::FieldSpec> fields() {
  return {text_field("CNO", 4), text_field("NAME", width::driver), number_field("WA_NUGE1", 4),
          text_field("CHECK", width::remark), date_field("DATE")};
}

std::vector<IndexTag> tags() { return {{"T_CODE", "CNO"}, {"T_NAME", "NAME"}}; }

text::Date date_of(const store::Row& row, text::Date file_day) {
  // The column test comes first because a row without DATE has nothing to read on the next line.
  if (!row.has(DATE.name)) return file_day;
  text::Date d = row[DATE];
  return d.empty() ? file_day : d;
}

}  // namespace wator
