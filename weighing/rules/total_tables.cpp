/*
 * Builds the field lists of the four total tables, three of them from the plant's variant. The
 * helper totals() appends one number field per material in the order of its span and takes the
 * field name from the MaterialNames member it is handed, the same member the header's total(m)
 * reads, so columns and accessors agree.
 */
#include "weighing/rules/total_tables.h"

#include "common/model/field_specs.h"

namespace weighing {
using model::date_field;
using model::number_field;
using model::text_field;

namespace {

/// A plant's totals are kept to the grams, for a year of loads.
void totals(std::vector<store::FieldSpec>& f, std::span<const Material> materials,
            std::string_view MaterialNames::*name, int width) {
  for (Material m : materials) f.push_back(number_field(std::string(names(m).*name), width, 2));
}

}  // namespace

namespace rev {
std::vector<store::FieldSpec> fields() { return {number_field("m3", 5, 2)}; }
}  // namespace rev

namespace hab {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f;
  // The sno field exists only under this flag, so code using hab::SNO must test the flag first, as
  // add_to_hab does.
  if (variant.hab_by_design_code) f.push_back(number_field("sno", 4));
  f.push_back(text_field("type", 9));
  f.push_back(number_field("m3", 10, 2));
  totals(f, variant.totalled, &MaterialNames::hab, 13);
  return f;
}
}  // namespace hab

namespace dayhab {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f{number_field("tm3", 10, 2)};
  // The day table takes day_fields, which may list more materials than the loads add to.
  totals(f, variant.day_fields, &MaterialNames::day, 13);
  f.push_back(number_field("tt5", 9, 2));
  return f;
}
}  // namespace dayhab

namespace monhab {
std::vector<store::FieldSpec> fields(const Variant& variant) {
  std::vector<store::FieldSpec> f{date_field("mdate"), number_field("mtm3", 12, 2)};
  totals(f, variant.totalled, &MaterialNames::month, 15);
  return f;
}
}  // namespace monhab

}  // namespace weighing
