#include "weighing/rules/invoice_tables.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"
#include "weighing/rules/corrections.h"

namespace weighing {
using model::date_field;
using model::number_field;
using model::text_field;

namespace suppan {
std::vector<store::FieldSpec> fields() {
  return {number_field("NO", 4),      date_field("DATE"),   text_field("TIME", 4),
          text_field("BCODE", 6),     text_field("SNO", 6), text_field("BHAP", model::width::designation),
          number_field("LUBE", 5, 2), text_field("CNO", 4)};
}
}  // namespace suppan

namespace song_data {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f{
      text_field("MSX", 1),       text_field("BCODE", 6), text_field("BHAP", model::width::designation),
      number_field("LUBE", 5, 2), text_field("TIME", 4),  text_field("CNO", 4),
      date_field("DATE")};
  for (auto& c : correction_specs(invoice_fields, variant)) f.push_back(std::move(c));
  return f;
}
}  // namespace song_data

}  // namespace weighing
