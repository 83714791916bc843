/*
 * Opens a day's files in shared mode through the session, which keeps them in their areas; callers
 * go on with the cursor or record number returned.
 */
#include "common/rules/day_tables.h"

namespace common {

store::Cursor& open_schedule(Session& s, text::Date d) {
  auto& schedule = s.open(model::Area::schedule, store::Mode::shared, d);
  std::vector<store::StandaloneIndex> idx;
  for (auto [file, field] : {std::pair{"A_IDX", "CODE"},
                             {"B_IDX", "SCODE"},
                             {"C_IDX", "SAHO"},
                             {"D_IDX", "BCODE"},
                             {"E_IDX", "BHAP"}})
    idx.push_back({s.local(std::string("idx\\") + file + ".IDX"), {file, field}});
  schedule.table().set_standalone_indexes(std::move(idx));
  schedule.table().write_index();
  return schedule;
}

store::RecNo open_tickets(Session& s, text::Date d) {
  auto& tickets = s.open(model::Area::tickets, store::Mode::shared, d);
  tickets.bottom();
  // A record number of 0 means there is no record to stand on, and becomes 1.
  return tickets.recno() ? tickets.recno() : 1;
}

}  // namespace common
