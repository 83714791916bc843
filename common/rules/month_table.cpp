/*
 * Builds the month table in three steps: list the day files that exist, read them in parallel,
 * join the results in day order. month_figures then adds up the volumes from the facts alone.
 */
#include "common/rules/month_table.h"

#include <optional>

#include "platform/store/side_by_side.h"
#include "platform/store/table.h"

namespace common {

MonthTable gather_month(Period period, const DayFileAt& at) {
  MonthTable m{.month = period.from_month_start(), .period = period};
  std::vector<std::filesystem::path> found;
  m.missing_days =
      visit_files(model::DayFile::tickets, m.month, at,
                  [&found](const std::filesystem::path& file, text::Date) { found.push_back(file); });
  // The day files are read and their tickets' facts taken side by side, a few files a worker.
  struct Day {
    std::optional<store::Records> records;
    std::vector<store::Record> tickets;
    std::vector<TicketFacts> facts;
  };
  std::vector<Day> days(found.size());
  // Each call writes only to its own element of `days`, sized beforehand, and has its own
  // TicketReader, so no lock is needed for them.
  store::side_by_side(days.size(), 4, [&](std::size_t d) {
    const auto& file = found[d];
    Day& day = days[d];
    day.records = reading(file, [&file] { return store::Table::open(file)->records(); });
    TicketReader read;
    for (std::size_t i = 0; i < day.records->size(); ++i)
      if (store::Record t = (*day.records)[i]; !t.deleted()) {
        day.tickets.push_back(t);
        day.facts.push_back(read(t));
      }
  });
  std::size_t n = 0;
  for (const auto& d : days) n += d.tickets.size();
  m.tickets.reserve(n);
  m.facts.reserve(n);
  for (auto& d : days) {
    // The tickets are views into these blocks, so the blocks must live as long as the tickets do.
    // Appending both lists day by day keeps facts[i] beside tickets[i].
    m.files.push_back(std::move(*d.records));
    m.tickets.insert(m.tickets.end(), d.tickets.begin(), d.tickets.end());
    m.facts.insert(m.facts.end(), d.facts.begin(), d.facts.end());
  }
  return m;
}

MonthFigures month_figures(const MonthTable& m) {
  MonthFigures f;
  for (const auto& t : m.facts) {
    if (!t.counts) continue;
    (t.public_sector ? f.month_public : f.month_private) += t.lube;
    // For a period of 10 to 20 March, a ticket of 5 March has been added to the month above and
    // goes no further.
    if (!m.period.contains(t.day)) continue;
    f.period += t.lube;
    if (t.public_sector) f.period_public += t.lube;
    if (t.three_block) f.period_three += t.lube;
  }
  return f;
}

}  // namespace common
