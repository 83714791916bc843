/*
 * Writes a small set of DBF files for March 2026 under a given directory: tickets, water trips and
 * one undated schedule. Short lists of tuples and tickets are expanded into full rows, with
 * customer, site and mix looked up from a letter and an order number. write_month builds the set;
 * files_in then gives the path for a kind and day, and schedule_copy reads the schedule back, so
 * write_month has to run first. Loads, deletions and dates differ on purpose, so changing one row
 * shifts totals that depend on it.
 */
#include "tests/common/rules/month_fixture.h"

#include <map>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/wator.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"

namespace report_fixture {
namespace fs = std::filesystem;
using text::Date;
using text::Decimal;

namespace {

// Plain pointers, which is enough because they point to string literals.
struct Customer {
  const char *scode, *saho, *hcode, *hyun, *bcode, *bhap;
};

/// A and C private, B public, D public behind a leading blank, C a "3" customer. A's order 4
/// takes another mix.
Customer customer(const std::string& c, int code) {
  // A4 is the same customer and site as A with another mix, so grouping by customer joins the two
  // and grouping by mix separates them.
  static const std::map<std::string, Customer> all = {
      {"A", {"100001", "한빛건설(주)", "0001", "판교 현장", "1-240", "25-240-15"}},
      {"A4", {"100001", "한빛건설(주)", "0001", "판교 현장", "1-210", "25-210-12"}},
      {"B", {"200002", "서울시 도로과", "0002", "강남대로", "1-210", "25-210-12"}},
      {"C", {"300003", "대성산업", "0003", "평택물류", "1-240", "25-240-15"}},
      {"D", {" 20004", "경기도 건설본부", "0004", "수원 청사", "1-180", "25-180-08"}},
  };
  // An unknown letter throws from at() rather than producing a blank customer.
  return all.at(c == "A" && code == 4 ? "A4" : c);
}

// The keys are std::string, so a truck given as const char* is compared by its text and not by its
// address.
const std::map<std::string, const char*> drivers = {
    {"1201", "김철수"}, {"1202", "이영희"}, {"1203", "박민수"}};

Date march(int d) { return Date(2026, 3, d); }

// Writes the rows as truck, name, trips and deletion mark. DATE stays blank, so wator::date_of
// falls back to the day it is given for the file. The folder must exist already.
void write_water(const fs::path& file,
                 const std::vector<std::tuple<const char*, const char*, int, bool>>& rows) {
  store::Table::create_with_rows(file, wator::fields(),
                                 [&](std::vector<store::Row>& out, const store::Row& blank) {
                                   for (auto [cno, name, trips, marked] : rows) {
                                     // The reference holds only until the next emplace_back, which
                                     // may move the rows, so each row is finished before the next
                                     // begins.
                                     store::Row& w = out.emplace_back(blank);
                                     w[wator::CNO] = cno;
                                     w[wator::NAME] = name;
                                     w[wator::WA_NUGE1] = trips;
                                     // A marked row is still written to the file; it is up to the
                                     // reader to leave it out.
                                     w.set_deleted(marked);
                                   }
                                 });
}

// Sets the order's number, names, mix and ordered quantity only. The loads shipped against it are
// not filled in, even where the ticket files hold some.
void write_schedule(const fs::path& file, const std::vector<std::tuple<const char*, int, int, bool>>& rows) {
  store::Table::create_with_rows(file, yejung::fields(),
                                 [&](std::vector<store::Row>& out, const store::Row& blank) {
                                   for (auto [who, code, ye, marked] : rows) {
                                     Customer c = customer(who, code);
                                     store::Row& r = out.emplace_back(blank);
                                     r[yejung::CODE] = code;
                                     r[yejung::SCODE] = c.scode;
                                     r[yejung::SAHO] = c.saho;
                                     r[yejung::HCODE] = c.hcode;
                                     r[yejung::HYUN] = c.hyun;
                                     r[yejung::BCODE] = c.bcode;
                                     r[yejung::BHAP] = c.bhap;
                                     r[yejung::YE] = Decimal(ye);
                                     r.set_deleted(marked);
                                   }
                                 });
}

fs::path file(const fs::path& dir, model::DayFile kind, Date day) {
  return model::day_file_path(dir, kind, day);
}

}  // namespace

// Makes the parent folder itself, so a test can call it on its own for any path.
void write_tickets(const fs::path& path, const std::vector<Ticket>& tickets) {
  fs::create_directories(path.parent_path());
  store::Table::create_with_rows(path, songjang::fields(),
                                 [&](std::vector<store::Row>& out, const store::Row& blank) {
                                   for (const auto& t : tickets) {
                                     using namespace songjang;
                                     // The order number takes part in the lookup: A with order 4
                                     // gets the other mix.
                                     Customer c = customer(t.customer, t.code);
                                     store::Row& r = out.emplace_back(blank);
                                     r[CODE] = t.code;
                                     r[SCODE] = c.scode;
                                     r[SAHO] = c.saho;
                                     r[HCODE] = c.hcode;
                                     r[HYUN] = c.hyun;
                                     r[BCODE] = c.bcode;
                                     r[BHAP] = c.bhap;
                                     r[HONHWA] = "보통";
                                     r[DATE] = t.date;
                                     r[TIME] = "0930";
                                     r[CONO] = t.cono;
                                     r[CNO] = t.truck;
                                     // A truck that is not in the list gets a blank name; at()
                                     // alone would throw.
                                     r[NAME] = drivers.count(t.truck) ? drivers.at(t.truck) : "";
                                     // Converted from text, so 5.50 arrives as an exact decimal
                                     // and not through a binary fraction.
                                     r[LUBE] = Decimal::from_text(t.lube);
                                     r[BNO] = t.bno;
                                     r[CHEK] = t.chek;
                                     // Separate from CHEK: code 1 is a deleted ticket kept as an
                                     // ordinary row, while this mark deletes the row itself.
                                     r.set_deleted(t.marked_deleted);
                                   }
                                 });
}

void write_month(const fs::path& dir) {
  using model::DayFile;
  // write_water and write_schedule create no folders, so all three are made here first.
  for (auto f : {"SODBF", "WADBF", "YEDBF"}) fs::create_directories(dir / f);
  write_tickets(file(dir, DayFile::tickets, march(1)), {
                                                           {"A", 1, "1201", "6.00", 0, "1", march(1), 1},
                                                           {"B", 2, "1202", "5.50", 0, "2", march(1), 2},
                                                       });
  // By the CHEK rules 27.00 is shipped here: 6.00, 5.50, 0.00, 3.00, 2.50, 6.00 and 4.00. Code 1,
  // code 5 and the marked row drop out; 9.99 is an odd amount, so a total that takes it in is easy
  // to spot.
  write_tickets(file(dir, DayFile::tickets, march(10)),
                {
                    {"A", 1, "1201", "6.00", 0, "1", march(10), 1},
                    {"A", 1, "1202", "6.00", 1, "2", march(10), 2},  // deleted
                    {"A", 1, "1201", "4.00", 5, "1", march(10), 3},  // returned
                    {"B", 2, "1203", "5.50", 2, "2", march(10), 4},  // reissued
                    {"B", 2, "1202", "0.00", 0, "2", march(10), 5},
                    {"C", 3, "1203", "3.00", 3, "3", march(10), 6},  // corrected, plant 1 with mortar
                    {"C", 3, "1201", "2.50", 4, "2", march(10), 7},  // plant changed
                    {"A", 4, "1203", "6.00", 6, "1", march(10), 8},  // trip corrected
                    {"D", 5, "1202", "4.00", 0, "1", march(11), 9},  // after midnight
                    {"A", 1, "1201", "9.99", 0, "1", march(10), 10, true},
                });
  // Order numbers start again each day: A has order 1 on the 10th and order 2 here, so a number
  // means nothing without its day. The third ticket carries the date of the 12th but lies in the
  // file of the 11th, and the last number jumps from 4 to 9.
  write_tickets(file(dir, DayFile::tickets, march(11)), {
                                                            {"A", 2, "1201", "6.00", 0, "1", march(11), 1},
                                                            {"B", 1, "1203", "5.50", 0, "2", march(11), 2},
                                                            {"C", 3, "1202", "6.00", 0, "2", march(12), 3},
                                                            {"A", 2, "1203", "0.00", 0, "1", march(11), 4},
                                                            {"D", 1, "1203", "2.00", 0, "2", march(11), 9},
                                                        });
  write_tickets(file(dir, DayFile::tickets, march(12)), {{"A", 1, "1201", "6.00", 0, "1", march(12), 1}});
  // Just past the end of March, so a range that runs one day too far picks up a load that does not
  // belong to the month.
  write_tickets(file(dir, DayFile::tickets, Date(2026, 4, 1)),
                {{"A", 1, "1201", "6.00", 0, "1", Date(2026, 4, 1), 1}});
  write_water(file(dir, DayFile::water_trips, march(1)), {{"9001", "최물차", 1, false}});
  // Truck 1203 has 9 trips on a marked row, which would stand out in a sum. 1202 also carries
  // concrete that day, so it appears in both kinds of file.
  write_water(file(dir, DayFile::water_trips, march(10)),
              {{"9001", "최물차", 2, false}, {"1202", "이영희", 3, false}, {"1203", "박민수", 9, true}});
  // Truck 9001 comes twice with different names, 4 trips and 1: by truck that is one line of 5, by
  // truck and name it is two. The 12th has tickets but no file of water trips.
  write_water(file(dir, DayFile::water_trips, march(11)),
              {{"9001", "최물차", 4, false}, {"1201", "김철수", 5, false}, {"9001", "최대리", 1, false}});
  // One file holds orders of more than one day, so numbers 1 and 2 each occur for two customers,
  // and 3 occurs again on a marked row. The unmarked quantities add up to 113; the marked 99 would
  // make it 212.
  write_schedule(dir / "YEDBF/IM_YEJUNG.DBF", {{"A", 1, 30, false},
                                               {"B", 2, 20, false},
                                               {"C", 3, 10, false},
                                               {"A", 4, 12, false},
                                               {"D", 5, 8, false},
                                               {"B", 1, 15, false},
                                               {"A", 2, 18, false},
                                               {"C", 3, 99, true}});
}

common::DayFileAt files_in(const fs::path& dir) {
  // The directory is captured by value, so the function may outlive the argument. It only forms a
  // path and does not look whether the file exists, as for the water trips of the 12th.
  return [dir](model::DayFile kind, Date day) { return model::day_file_path(dir, kind, day); };
}

// Opens the file on each call and hands the rows back by value, so a later change to the file does
// not show in a list already taken.
std::vector<store::Row> schedule_copy(const fs::path& dir) {
  return store::Table::open(dir / "YEDBF/IM_YEJUNG.DBF")->rows();
}

}  // namespace report_fixture
