/*
 * Reads a plant's tables back from disk and puts what does not hold into text lines. One function
 * reads the tables under a folder value by value and turns failures into lines. The other two work
 * as a pair: a day's books are summed per order before and after a run, and the change on the
 * schedule side is then compared with the change on the ticket side.
 */
#include "tests/monkey/plant_check.h"

#include <fmt/format.h>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ticket_counts.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"

namespace fs = std::filesystem;

namespace monkey {

std::vector<std::string> unreadable_tables(const fs::path& folder) {
  std::vector<std::string> faults;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    std::string ext = e.path().extension().string();
    if (ext != ".DBF" && ext != ".dbf") continue;
    try {
      auto t = store::Table::open(e.path());
      // Rows marked deleted are read as well. The result of r.value(c) is dropped, as only a
      // failure to read it matters.
      for (const auto& r : t->rows())
        for (int c = 0; c < static_cast<int>(r.schema().fields().size()); ++c) r.value(c);
    } catch (const text::Failure& f) {
      faults.push_back(f.what());
    }
  }
  return faults;
}

std::map<int, OrderBooks> day_books(const fs::path& station, text::Date day) {
  std::map<int, OrderBooks> books;
  fs::path schedule = model::day_file_path(station, model::DayFile::schedule, day);
  fs::path tickets = model::day_file_path(station, model::DayFile::tickets, day);
  if (fs::exists(schedule))
    for (const auto& r : store::Table::open(schedule)->rows()) {
      if (r.deleted()) continue;
      auto& b = books[r.get(yejung::CODE)];
      b.ch += r.get(yejung::CH);
      b.nuge += r.get(yejung::NUGE);
    }
  if (fs::exists(tickets))
    for (const auto& r : store::Table::open(tickets)->rows()) {
      if (!common::counts(r)) continue;
      // A ticket whose number has no order in the schedule still gets an entry, with CH and NUGE
      // left at their start values.
      auto& b = books[r.get(songjang::CODE)];
      b.ticket_m3 += r.get(songjang::LUBE);
      ++b.tickets;
    }
  return books;
}

std::vector<std::string> unbalanced(const std::map<int, OrderBooks>& before,
                                    const std::map<int, OrderBooks>& after) {
  std::vector<std::string> out;
  for (const auto& [code, now] : after) {
    OrderBooks was = before.count(code) ? before.at(code) : OrderBooks{};
    // Changes are compared, not totals: CH from 12 to 18 beside tickets from 6 to 12 balances,
    // since both moved by 6.
    if (now.ch - was.ch != now.ticket_m3 - was.ticket_m3 || now.nuge - was.nuge != now.tickets - was.tickets)
      out.push_back(fmt::format("주문 {}: 출하 {} → {}, 전표 {} → {}", code, was.ch.to_string(),
                                now.ch.to_string(), was.ticket_m3.to_string(), now.ticket_m3.to_string()));
  }
  return out;
}

}  // namespace monkey
