#include "common/screens/schedule_source.h"

#include "common/model/yejung.h"
#include "common/rules/schedule_rows.h"

namespace common {

void ScheduleSource::write(store::RecNo recno, int column, const store::Value& value) {
  CursorSource::write(holding(recno), column, value);
}

void ScheduleSource::set_deleted(store::RecNo recno, bool deleted) {
  store::RecNo at = holding(recno);
  if (!deleted) recall_order(cursor().table(), at);  // numbered anew if the office's Del took its number
  CursorSource::set_deleted(at, deleted);            // and the row shown read again
}

std::optional<forms::GridSource::Found> ScheduleSource::find_again(const store::Row& was) const {
  int code = was.get(yejung::CODE);
  if (code != 0) {  // number 0 is every order deleted by the office; those stay by record
    const auto& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].get(yejung::CODE) == code) return Found{static_cast<int>(i)};
  }
  return GridSource::find_again(was);
}

store::RecNo ScheduleSource::holding(store::RecNo recno) const {
  auto i = index_of(recno);
  if (!i) return recno;
  return yejung::holding(cursor().table(), recno, rows()[*i].get(yejung::CODE));
}

}  // namespace common
