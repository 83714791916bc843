#include "common/rules/day_range.h"

#include "platform/store/table.h"
#include "platform/text/failure.h"

namespace common {

GatheredDays gather_days(model::DayFile kind, Period range, const DayFileAt& at) {
  GatheredDays out;
  out.missing = visit_days(kind, range, at, [&out](DayRows& d) { out.days.push_back(std::move(d)); });
  return out;
}

std::vector<text::Date> visit_days(model::DayFile kind, Period range, const DayFileAt& at,
                                   const std::function<void(DayRows&)>& take) {
  std::vector<text::Date> missing;
  for (text::Date day = range.first; day <= range.last; day = day.plus_days(1)) {
    std::filesystem::path file = at(kind, day);
    if (!std::filesystem::exists(file)) {
      missing.push_back(day);
      continue;
    }
    DayRows d{day, {}};
    try {
      d.rows = store::Table::open(file)->rows();
    } catch (const text::Failure& f) {
      // The table's own message names the damage; the day's file is named here whatever it says.
      if (std::string(f.what()).find(file.string()) != std::string::npos) throw;
      throw text::Failure(f.fault(), file.string() + ": " + f.what());
    }
    std::erase_if(d.rows, [](const store::Row& r) { return r.deleted(); });
    take(d);
  }
  return missing;
}

}  // namespace common
