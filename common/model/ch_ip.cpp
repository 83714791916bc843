/*
 * Lays out the columns of a loading queue table, one list serving both plants' queues.
 */
#include "common/model/ch_ip.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"

namespace ch_ip {
using namespace model;

std::vector<store::FieldSpec> fields() {
  // TYPE is 9 characters wider than a designation, 12 + 9 = 21, because the start of HONHWA is
  // kept behind it. LUBE, at 5 characters with 2 decimals, holds at most 99.99.
  return {number_field("CODE", 2),
          text_field("SAHO", width::firm),
          text_field("HYUN", width::site),
          text_field("TYPE", width::designation + 9),
          text_field("BCODE", 5),
          number_field("CHK", 1),
          text_field("BNO", 1),
          number_field("LUBE", 5, 2),
          number_field("S_LUBE", 5, 2),
          text_field("CNO", 4),
          text_field("NAME", width::driver),
          text_field("TIME", 4),
          text_field("MOLTAL", 1),
          number_field("MOLLUBE", 5, 2),
          text_field("M_BCODE", 5),
          text_field("M_BHAP", width::designation),
          number_field("SLMP", 5, 1)};
}

}  // namespace ch_ip
