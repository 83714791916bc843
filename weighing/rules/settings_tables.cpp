#include "weighing/rules/settings_tables.h"

#include "common/model/field_specs.h"
#include "weighing/rules/corrections.h"

namespace weighing {
using model::number_field;
using model::text_field;

namespace etc {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f{
      text_field("fdrv_name", 20), text_field("sdrv_name", 20), text_field("c_yn", 1),
      text_field("admult", 6),     text_field("admult1", 6),    text_field("stime", 4),
      text_field("etime", 4),      text_field("habini", 1),     text_field("dtot_time", 5)};
  if (variant.etc_has_page) f.push_back(number_field("pg", 4));
  return f;
}
}  // namespace etc

namespace rand1 {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f;
  f.reserve(2 * material_count + 3);
  for (const auto& m : material_names) f.push_back(number_field(std::string(m.tolerance), 5, 2));
  for (const auto& m : material_names) f.push_back(number_field(std::string(m.step), 6, 2));
  f.push_back(number_field("kan", 3));
  f.push_back(number_field("bno", 6));
  if (variant.rand_has_ratio_text) f.push_back(text_field("w1w2", 7));
  return f;
}
}  // namespace rand1

namespace pp {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f;
  f.reserve(material_count + 8);
  for (const auto& m : material_names) f.push_back(number_field(std::string(m.mapping), 2));
  f.push_back(text_field("wqc", 2));
  f.push_back(text_field("w1w2", 5));
  f.push_back(number_field("lq1", 3));
  f.push_back(number_field("lq2", 3));
  f.push_back(number_field("spc_time", 3));
  if (variant.pp_has_s_time) f.push_back(number_field("s_time", 3));
  f.push_back(text_field("sx", 1));
  f.push_back(text_field("time", 4));
  for (auto& c : correction_specs(band_fields, variant)) f.push_back(std::move(c));
  return f;
}
}  // namespace pp

namespace batch {
std::vector<store::FieldSpec> fields() {
  std::vector<store::FieldSpec> f{number_field("bm3", 5, 2)};
  for (const auto& b : BNO) f.push_back(number_field(std::string(b.name), 5, 2));
  return f;
}
}  // namespace batch

}  // namespace weighing
