/*
 * Times the month's reports, from reading the day files to saving the finished report, beside
 * sqlite3 grouping the same tickets. report_speed has write_month plant 31 days of tickets as day
 * files and as month.csv, then runs each report of the catalogue three times and keeps the slowest
 * report's best time. After that month_database loads the CSV, untimed, and sqlite runs the
 * grouping query three times. Both sides depend on write_month giving the table and the CSV the
 * same rows.
 */
#include "tools/bench/report_speed.h"

#include <fmt/format.h>

#include <fstream>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/rules/month_table.h"
#include "common/rules/report_catalogue.h"
#include "common/rules/report_sources.h"
#include "common/rules/reports.h"
#include "platform/store/table.h"
#include "tools/bench/plant.h"
#include "tools/bench/process.h"

namespace bench {
namespace fs = std::filesystem;
using text::Date;

namespace {

// 31 days of 600 tickets make 18,600 for the month.
constexpr int days = 31, per_day = 600;

void write_month(const fs::path& dir, std::ofstream& csv) {
  fs::create_directories(dir / "SODBF");
  csv << "scode,saho,hcode,hyun,bcode,bhap,code,cno,name,date,lube,chek\n";
  for (int d = 1; d <= days; ++d) {
    Date day(2026, 1, d);
    store::Table::create_with_rows(
        model::day_file_path(dir, model::DayFile::tickets, day), songjang::fields(),
        [&](std::vector<store::Row>& rows, const store::Row& blank) {
          for (int i = 0; i < per_day; ++i) {
            using namespace songjang;
            store::Row& t = rows.emplace_back(blank);
            // On day 3, i = 10 gives customer 73 % 60 = 13, order 11 and truck 133 % 80 = 53.
            // Since 600 is 6 * 99 + 6, orders 1 to 6 get seven tickets a day and the other 93 get
            // six.
            int customer = (i * 7 + d) % 60, order = i % 99 + 1, truck = (i * 13 + d) % 80;
            name_ticket(t, customer, order);
            t[CODE] = order;
            t[CNO] = fmt::format("{}", 1000 + truck * 37);
            t[NAME] = fmt::format("기사 {}", truck);
            t[DATE] = day;
            t[CONO] = i + 1;
            // Every fourth load is 4.50 and the rest 6.00, so a day comes to 150 * 4.50 + 450 *
            // 6.00 = 3375.00 before marked tickets are left out.
            t[LUBE] = text::Decimal::from_units(i % 4 ? 600 : 450, 2);
            t[BNO] = i % 2 ? "1" : "2";
            t[CHEK] = i % 17 == 0 ? 1 : 0;
            // The fields follow the column order of table t in month_database, because the import
            // goes by position. They are not quoted, so no text may hold a comma.
            csv << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\n", t[SCODE].get(), t[SAHO].get(),
                               t[HCODE].get(), t[HYUN].get(), t[BCODE].get(), t[BHAP].get(), order,
                               t[CNO].get(), t[NAME].get(), day.text(), t[LUBE].get().to_string(2),
                               t[CHEK].get());
          }
        });
  }
}

/// The month's rows stored in a database file of their own, with the index that serves the
/// grouping, as a database would hold them before anyone asks; not timed.
fs::path month_database(const fs::path& csv) {
  fs::path db = csv.parent_path() / "month.db";
  // An old file would still hold table t and its rows.
  fs::remove(db);
  // The index starts with the seven grouping columns in the query's order and ends with chek and
  // lube, so sqlite3 can group without sorting and answer from the index alone. A change to the
  // query's columns has to be made here too.
  std::string script =
      "create table t(scode text, saho text, hcode text, hyun text, bcode text, bhap text, code integer, "
      "cno text, name text, date text, lube real, chek integer);\n"
      ".import --csv --skip 1 " +
      csv.string() +
      " t\n"
      "create index t_order on t(scode, saho, hcode, hyun, bcode, bhap, code, chek, lube);\n";
  fs::path file = csv.parent_path() / "month.sql";
  std::ofstream(file) << script;
  timed_run({"/usr/bin/sqlite3", db.string(), ".read " + file.string()});
  return db;
}

/// The grouping alone, on the stored rows.
double sqlite(const fs::path& db) {
  std::string query =
      "select scode, saho, hcode, hyun, bcode, bhap, code, sum(lube) from t where chek not in (1, 5) "
      "group by scode, saho, hcode, hyun, bcode, bhap, code order by scode, saho, hcode, hyun, bcode, bhap;";
  // The time includes starting sqlite3 and opening the file; the rows it prints are thrown away.
  return timed_run({"/usr/bin/sqlite3", db.string(), query});
}

}  // namespace

ReportSpeed report_speed(const fs::path& dir) {
  {
    // The block closes the CSV, so its last rows are on file before month_database reads it.
    std::ofstream csv(dir / "month.csv");
    write_month(dir, csv);
  }
  ReportSpeed s{.tickets = days * per_day};
  // The period is a single day, the last one that write_month wrote.
  common::Period period{Date(2026, 1, 31), Date(2026, 1, 31)};
  auto at = [&dir](model::DayFile kind, Date day) { return model::day_file_path(dir, kind, day); };
  // These two stay empty and are passed to each report as they are, so no water or schedule rows
  // enter the figures.
  std::vector<common::DayRows> water;
  std::vector<store::Row> schedule;
  // The slowest report, each timed as the best of three like the yardstick.
  for (const auto& def : common::report_catalogue()) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
      // Gathering is inside the clock and done anew in each run, so no report gains from a table
      // an earlier one built.
      double t0 = now();
      common::MonthTable month = common::gather_month(period, at);
      common::MonthFigures figures = common::month_figures(month);
      common::Report r = common::build_report(def.number, {month, figures, water, schedule, period.last});
      common::save_report_files(dir, r);
      best = std::min(best, now() - t0);
    }
    // Best times of 0.2, 0.5 and 0.3 seconds for three reports would give 0.5.
    s.ours = std::max(s.ours, best);
  }
  fs::path db = month_database(dir / "month.csv");
  s.sqlite = 1e9;
  for (int i = 0; i < 3; ++i) s.sqlite = std::min(s.sqlite, sqlite(db));
  return s;
}

}  // namespace bench
