/*
 * Lists the columns of a ticket row in file order. The print buffers start from this same list and
 * append their own fields behind CHEK_CONT.
 */
#include "common/model/songjang.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"

namespace songjang {
using namespace model;

// Columns copied from the schedule use the same width constants and sizes as yejung::fields(), so
// a value that fits the order also fits its ticket. Widen both lists together. NUGE2 likewise has
// the 7,2 of the schedule's CH.
std::vector<store::FieldSpec> fields() {
  return {number_field("CODE", 2),
          text_field("SCODE", 6),
          text_field("SAHO", width::firm),
          text_field("HCODE", 4),
          text_field("HYUN", width::site),
          text_field("BCODE", 5),
          text_field("BHAP", width::designation),
          date_field("DATE"),
          text_field("TIME", 4),
          number_field("CONO", 4),
          text_field("CNO", 4),
          text_field("NAME", width::driver),
          number_field("NUGE1", 3),
          number_field("NUGE2", 7, 2),
          text_field("MOLTAL", 1),
          text_field("M_BCODE", 5),
          text_field("M_BHAP", width::designation),
          number_field("LUBE", 6, 2),
          number_field("MOLLUBE", 5, 2),
          text_field("BNO", 1),
          text_field("HONHWA", width::admixture),
          text_field("GOL", width::kind),
          text_field("SIMEN", width::kind),
          number_field("PRT", 1),
          text_field("S_TEL", width::tel),
          text_field("H_TEL", width::tel),
          text_field("S_GER", width::remark),
          text_field("S_HYUN", width::remark),
          number_field("HON", 1),
          number_field("CHEK", 1),
          text_field("CHEK_CONT", 4)};
}

}  // namespace songjang
