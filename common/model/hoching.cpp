/*
 * Lists the columns of the ticket settings record.
 */
#include "common/model/hoching.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"

namespace hoching {
using namespace model;

std::vector<store::FieldSpec> fields() {
  // The batch sizes hold up to 99.99 and the air values, 3 characters with 1 decimal, up to 9.9.
  return {number_field("배치수1", 5, 2), number_field("배치수2", 5, 2), number_field("air1", 3, 1),
          number_field("air2", 3, 1),    text_field("yum", 20),         text_field("출하자", width::driver),
          text_field("표특", 30),        text_field("모래", 30),        text_field("비고1", width::remark)};
}

}  // namespace hoching
