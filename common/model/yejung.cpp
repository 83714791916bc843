/*
 * Lists the columns of the day schedule and finds an order again after its record has moved.
 */
#include "common/model/yejung.h"

#include "common/model/field_specs.h"
#include "common/model/widths.h"

namespace yejung {
using namespace model;

std::vector<store::FieldSpec> fields() {
  return {number_field("CODE", 2),
          text_field("SCODE", 6),
          text_field("SAHO", width::firm),
          text_field("S_TEL", width::tel),
          text_field("S_GER", width::remark),
          text_field("HCODE", 4),
          text_field("HYUN", width::site),
          text_field("H_TEL", width::tel),
          text_field("S_HYUN", width::remark),
          text_field("GNO", 1),
          text_field("GOL", width::kind),
          text_field("SNO", 1),
          text_field("SIMEN", width::kind),
          text_field("BCODE", 5),
          text_field("BHAP", width::designation),
          text_field("HONHWA", width::admixture),
          number_field("YE", 7, 2),
          number_field("CH", 7, 2),
          number_field("JAN", 7, 2),
          number_field("NUGE", 3),
          text_field("F_TIME", 4),
          text_field("F_CARNO", 4),
          text_field("REMK", width::remark),
          number_field("PRT", 1),
          number_field("SPC_TIME", 3),
          number_field("HON", 1),
          number_field("MG", 7, 2)};
}

// Tries the remembered record first and scans only if that one now carries another number. With
// order 3 remembered at record 5 and since moved to record 2, the scan returns 2.
store::RecNo holding(const store::Table& schedule, store::RecNo was, int code) {
  // The count is compared before the read because the remembered number may lie past the end of
  // the table.
  if (code == 0 || (was <= schedule.count() && schedule.read(was).get(CODE) == code)) return was;
  for (const auto& r : schedule.rows())
    if (!r.deleted() && r.get(CODE) == code) return r.recno();
  // Same result as for an order still in place, so the return value alone does not tell a caller
  // that the order exists.
  return was;
}

}  // namespace yejung
