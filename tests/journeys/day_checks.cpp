/*
 * Checks a plant's files after the fact and reports what is wrong as lines of text, an empty list
 * meaning that all agrees. Tables are read anew on each call, while PrintedTickets remembers the
 * PDFs it has already parsed, so repeated checks through a day only parse new or unfinished ones.
 * Tickets are matched to prints by number, order and load, and to the schedule by order number.
 */
#include "tests/journeys/day_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ticket_counts.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;
using text::Decimal;

namespace journey {

std::vector<std::string> tables_that_fail(const fs::path& folder) {
  std::vector<std::string> failed;
  std::vector<std::string> argv{"/usr/bin/python3",
                                std::string(KESTAL_SOURCE_DIR) + "/tests/support/dbf_open.py"};
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    std::string ext = e.path().extension().string();
    if (ext != ".DBF" && ext != ".dbf") continue;
    // Added before our own reader tries the table, so one that is skipped below as in use still
    // reaches the outside reader.
    argv.push_back(e.path().string());
    try {
      store::Table::open(e.path())->rows();
    } catch (const text::Failure& f) {
      if (f.fault() == text::Fault::file_in_use) continue;  // a scratch table a live program holds whole
      failed.push_back(fmt::format("{}: {}", e.path().string(), f.what()));
    }
  }
  // One run covers all the tables, so however many it refuses, they make a single entry holding
  // the script's output.
  auto outside = testing_support::run(argv);
  if (outside.status != 0) failed.push_back("dbfread: " + outside.out);
  return failed;
}

// Call this before twice(), pdfs() or unread(), which only report what earlier reads gathered. The
// returned reference is to the member set, which grows with later calls.
const std::set<PrintedTicket>& PrintedTickets::read() {
  // "No. 7   1 호기" heads the ticket; "제 3 회 (예정 2번)" is its load of the order.
  static const std::regex load(R"(No\. *(\d+) [\s\S]*?제 *(\d+) *회 *\(예정 *(\d+)번\))");
  for (const auto& e : fs::directory_iterator(folder_)) {
    std::string name = e.path().filename().string();
    if (e.path().extension() != ".pdf" || seen_.contains(name) || !name.starts_with("SONG")) continue;
    auto text = testing_support::run({"/usr/bin/pdftotext", "-layout", e.path().string(), "-"});
    std::smatch m;
    if (text.status != 0 || !std::regex_search(text.out, m, load)) {  // not written whole yet, or never
      // Not marked as seen, so the next read() tries this PDF again.
      unread_.insert(name);
      continue;
    }
    unread_.erase(name);
    // The groups follow the page and not the struct: "No. 7", "제 3 회 (예정 2번)" gives number 7,
    // order 2, load 3.
    PrintedTicket t{.number = std::stoi(m[1]), .order = std::stoi(m[3]), .load = std::stoi(m[2])};
    printed_.insert(t);
    // The set keeps one entry for a ticket printed twice; this list keeps both file names, which
    // is how twice() finds it.
    pdfs_of_[t].push_back(name);
    seen_.insert(name);
  }
  return printed_;
}

std::vector<std::string> PrintedTickets::twice() const {
  std::vector<std::string> out;
  for (const auto& [ticket, pdfs] : pdfs_of_)
    if (pdfs.size() > 1)
      out.push_back(fmt::format("송장 {}(주문 {}의 {}회)이 여러 번 인쇄됨: {}", ticket.number, ticket.order,
                                ticket.load, fmt::join(pdfs, ", ")));
  return out;
}

std::vector<std::string> printed_not_on_file(PrintedTickets& printed, const fs::path& tickets) {
  std::set<PrintedTicket> on_file;
  // All three values must match, so a print with a known number but another order or load is still
  // missing.
  for (const auto& r : store::Table::open(tickets)->rows())
    on_file.insert({r.get(songjang::CONO), r.get(songjang::CODE), r.get(songjang::NUGE1)});
  std::vector<std::string> missing;
  for (const auto& t : printed.read())
    if (!on_file.contains(t))
      missing.push_back(
          fmt::format("송장 {}(주문 {}의 {}회)이 인쇄되었으나 송장 파일에 없음", t.number, t.order, t.load));
  return missing;
}

std::vector<std::string> unbalanced_books(const fs::path& schedule, const fs::path& tickets) {
  std::map<int, std::pair<Decimal, int>> counted;
  Decimal day_m3;
  int day_loads = 0;
  for (const auto& t : store::Table::open(tickets)->rows()) {
    // Tickets that do not count are left out of both the order's sums and the day's.
    if (!common::counts(t)) continue;
    auto& [m3, loads] = counted[t.get(songjang::CODE)];
    m3 = m3 + t.get(songjang::LUBE);
    ++loads;
    day_m3 = day_m3 + t.get(songjang::LUBE);
    ++day_loads;
  }
  // The caller tells order faults from the day total by their opening word "주문", so keep it when
  // rewording. One order can add two faults.
  std::vector<std::string> faults;
  Decimal shipped;
  int trips = 0;
  for (const auto& o : store::Table::open(schedule)->rows()) {
    int code = o.get(yejung::CODE);
    // An order with no counted ticket gets a fresh zero entry here, so it must show nothing
    // shipped and no loads.
    auto [m3, loads] = counted[code];
    shipped = shipped + o.get(yejung::CH);
    trips += o.get(yejung::NUGE);
    // With YE 60 and CH 18, JAN must be 42.
    if (o.get(yejung::JAN) != o.get(yejung::YE) - o.get(yejung::CH))
      faults.push_back(fmt::format("주문 {}: 잔량 {}, 예정 {} − 출하 {}", code,
                                   o.get(yejung::JAN).to_string(2), o.get(yejung::YE).to_string(2),
                                   o.get(yejung::CH).to_string(2)));
    if (o.get(yejung::CH) != m3 || o.get(yejung::NUGE) != loads)
      faults.push_back(fmt::format("주문 {}: 출하 {} m3 {}회, 송장 {} m3 {}회", code,
                                   o.get(yejung::CH).to_string(2), o.get(yejung::NUGE), m3.to_string(2),
                                   loads));
  }
  // Catches what the loop cannot: a counted ticket whose order is not in the schedule adds to the
  // day's sums but is compared with no row.
  if (shipped != day_m3 || trips != day_loads)
    faults.push_back(fmt::format("하루 합계: 주문 {} m3 {}회, 송장 {} m3 {}회", shipped.to_string(2), trips,
                                 day_m3.to_string(2), day_loads));
  return faults;
}

std::map<int, int> tickets_per_order(const fs::path& tickets) {
  std::map<int, int> n;
  // Counts every ticket, also those common::counts leaves out; an order without tickets has no
  // key.
  for (const auto& t : store::Table::open(tickets)->rows()) ++n[t.get(songjang::CODE)];
  return n;
}

}  // namespace journey
