#include "common/rules/day_range.h"

#include "platform/store/table.h"
#include "platform/text/failure.h"

namespace common {

std::vector<store::Row> GatheredDays::all_rows() const {
  std::vector<store::Row> out;
  for (const auto& d : days) out.insert(out.end(), d.rows.begin(), d.rows.end());
  return out;
}

GatheredDays gather_days(model::DayFile kind, Period range, const DayFileAt& at) {
  GatheredDays out;
  for (text::Date day = range.first; day <= range.last; day = day.plus_days(1)) {
    std::filesystem::path file = at(kind, day);
    if (!std::filesystem::exists(file)) {
      out.missing.push_back(day);
      continue;
    }
    try {
      auto rows = store::Table::open(file)->rows();
      std::erase_if(rows, [](const store::Row& r) { return r.deleted(); });
      out.days.push_back({day, std::move(rows)});
    } catch (const text::Failure& f) {
      // The table's own message names the damage; the day's file is named here whatever it says.
      if (std::string(f.what()).find(file.string()) != std::string::npos) throw;
      throw text::Failure(f.fault(), file.string() + ": " + f.what());
    }
  }
  return out;
}

}  // namespace common
