#include "weighing/rules/mdesign.h"

#include "common/model/field_specs.h"

namespace weighing::mdesign {
using model::number_field;
using model::text_field;

std::vector<store::FieldSpec> fields() {
  return {number_field("CODE", 4),       text_field("GMAX", 2),         number_field("HCGD", 3),
          number_field("SLMP", 2),       number_field("WC", 5, 1),      number_field("SA", 5, 1),
          number_field("GRV1", 4),       number_field("GRV2", 4),       number_field("GRV3", 4),
          number_field("GRV4", 4),       number_field("GRV5", 4),       number_field("SAND", 4),
          number_field("SAND2", 4),      number_field("SAND3", 4),      number_field("CEMENT", 4),
          number_field("CEMENT2", 5, 1), number_field("CEMENT3", 5, 1), number_field("WATER", 5, 1),
          number_field("WATER2", 5, 1),  number_field("ADM", 5, 2),     number_field("ADM1", 5, 2),
          number_field("ADM2", 5, 2),    number_field("ADM3", 5, 2),    number_field("UTW", 4),
          number_field("GOL1", 4),       number_field("GOL2", 4),       number_field("GOL3", 4),
          number_field("GOL4", 4)};
}

std::vector<int> installed_mapping() {
  // G1..G5, S1..S3, C1..C3, W1, W2, AD1..AD4 as they stand in fields().
  return {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
}

std::optional<std::string> slot_file(char digit) {
  if (digit < '1' || digit > '9') return std::nullopt;
  return std::string("MDESIGN") + digit + ".DBF";
}

}  // namespace weighing::mdesign
