/*
 * Times the copying of a year of day files into the office's schedule and ticket copies, beside
 * sqlite3 working on the same tickets. past_dates_speed first plants the day files and writes the
 * first year's tickets to year.csv as well. It then starts its own program three times with
 * --copy-year; there copy_year does the timed work and hands its seconds back through the file
 * `took`. Last, the CSV is loaded once into year.db and sqlite runs three times on copies of it.
 * Each side reports the fastest of its three runs.
 */
#include "tools/bench/past_dates_speed.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "office/rules/past_dates.h"
#include "platform/store/table.h"
#include "tools/bench/plant.h"
#include "tools/bench/process.h"

extern char** environ;

namespace bench {
namespace fs = std::filesystem;
using text::Date;

namespace {

// One year is measured but five are written, so the copy has to pick its days from 365 * 5 = 1825
// of them. With 600 tickets over 30 orders, each order gets 20 loads a day.
constexpr int days = 365, per_day = 600, orders_a_day = 30, years_written = 5;
constexpr Date first_day(2025, 1, 1);

/// The day's files, and its tickets as lines of `csv` when one is given.
void write_day(const fs::path& dir, Date day, std::ofstream* csv) {
  store::Table::create_with_rows(model::day_file_path(dir, model::DayFile::schedule, day), yejung::fields(),
                                 [&](std::vector<store::Row>& rows, const store::Row& blank) {
                                   for (int i = 1; i <= orders_a_day; ++i) {
                                     store::Row& r = rows.emplace_back(blank);
                                     r[yejung::CODE] = i;
                                     r[yejung::SAHO] = fmt::format("거래처 {}", i * 7 % 60);
                                     r[yejung::YE] = text::Decimal(120);
                                     // i % 5 takes 0 to 24 off the 120: order 4 gets 96, order 5
                                     // the full 120 again.
                                     r[yejung::CH] = text::Decimal(120 - i % 5 * 6);
                                   }
                                 });
  store::Table::create_with_rows(
      model::day_file_path(dir, model::DayFile::tickets, day), songjang::fields(),
      [&](std::vector<store::Row>& rows, const store::Row& blank) {
        for (int i = 0; i < per_day; ++i) {
          using namespace songjang;
          store::Row& t = rows.emplace_back(blank);
          // 7 shares no factor with 60, nor 13 with 80, so sixty tickets in a row name sixty
          // different customers and eighty name eighty trucks; the day of the month shifts both.
          // On the 3rd, i = 10 gives customer 73 % 60 = 13, order 11 and truck 133 % 80 = 53.
          int customer = (i * 7 + day.day()) % 60, order = i % orders_a_day + 1,
              truck = (i * 13 + day.day()) % 80;
          t[CONO] = i + 1;
          t[CODE] = order;
          name_ticket(t, customer, order);
          // Fifty tickets fall in each hour, from 06 for i = 0 to 17 for i = 599.
          t[TIME] = fmt::format("{:02}{:02}", 6 + i / 50, i % 60);
          t[CNO] = fmt::format("{}", 1000 + truck * 37);
          t[NAME] = fmt::format("기사 {}", truck);
          // The load's number within its order: i = 0 to 29 are the first loads of the thirty
          // orders, i = 599 is a twentieth.
          t[NUGE1] = i / orders_a_day + 1;
          t[LUBE] = text::Decimal::from_units(i % 4 ? 600 : 450, 2);
          // The running total counts each load as a full 6.00, also where LUBE is 4.50; the third
          // load of an order shows 18.00.
          t[NUGE2] = text::Decimal::from_units(std::int64_t{i / orders_a_day + 1} * 600, 2);
          t[GOL] = i % 2 ? "25mm" : "19mm";
          t[SIMEN] = i % 3 ? "보통" : "조강";
          t[M_BCODE] = i % 10 ? "" : "9-001";
          t[M_BHAP] = i % 10 ? "" : "몰탈";
          t[MOLLUBE] = text::Decimal::from_units(i % 10 ? 0 : 50, 2);
          t[BNO] = i % 2 ? "1" : "2";
          // Marks i = 0, 17, ... 595, which is 36 tickets a day; the sqlite3 job leaves these out,
          // so 564 of the 600 remain.
          t[CHEK] = i % 17 == 0 ? 1 : 0;
          // The values are read back from the row, so the CSV carries what the table was given.
          // Their order must match `columns`, with chek last. Nothing is quoted, so no planted
          // text may hold a comma or a quote.
          if (csv)
            *csv << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n",
                                t[CONO].get(), order, t[SCODE].get(), t[SAHO].get(), t[HCODE].get(),
                                t[HYUN].get(), t[TIME].get(), t[CNO].get(), t[NAME].get(), t[NUGE1].get(),
                                t[LUBE].get().to_string(2), t[NUGE2].get().to_string(2), t[GOL].get(),
                                t[SIMEN].get(), t[BCODE].get(), t[BHAP].get(), t[M_BCODE].get(),
                                t[M_BHAP].get(), t[MOLLUBE].get().to_string(2), t[BNO].get(), t[CHEK].get());
        }
      });
}

struct Column {
  const char* name;
  const char* type;  ///< as sqlite3 would store it
};
// One list gives the CSV header, the table definition and the indexes, so a change here must be
// matched in write_day's line. chek is left out because it gets no index; it is added by hand as
// the last column.
constexpr Column columns[] = {
    {"cono", "integer"}, {"code", "integer"}, {"scode", "text"},  {"saho", "text"},    {"hcode", "text"},
    {"hyun", "text"},    {"time", "text"},    {"cno", "text"},    {"name", "text"},    {"nuge1", "integer"},
    {"lube", "real"},    {"nuge2", "real"},   {"gol", "text"},    {"simen", "text"},   {"bcode", "text"},
    {"bhap", "text"},    {"m_bcode", "text"}, {"m_bhap", "text"}, {"mollube", "real"}, {"bno", "text"},
};

/// The year's rows stored in a database file, as a database holds them before the copy is asked
/// for; not timed.
fs::path year_database(const fs::path& csv) {
  fs::path db = csv.parent_path() / "year.db";
  // A file left from an earlier run would already hold table t, and the create statement would
  // fail.
  fs::remove(db);
  std::string script = "create table t(";
  for (const Column& c : columns) script += fmt::format("{} {}, ", c.name, c.type);
  // Because t exists by now, the import would take the header line for data; --skip 1 passes over
  // it.
  script += "chek integer);\n.import --csv --skip 1 " + csv.string() + " t\n";
  fs::path file = csv.parent_path() / "year-load.sql";
  std::ofstream(file) << script;
  timed_run({"/usr/bin/sqlite3", db.string(), ".read " + file.string()});
  return db;
}

/// The same job on a fresh copy of the stored year: the rows that count copied into a table of
/// their own and one index per column, in one transaction.
double sqlite(const fs::path& db) {
  fs::path work = db.parent_path() / "year-run.db";
  // Copied before the clock starts, and changed only in the copy, so year.db stays without table k
  // and each run begins from the same state.
  fs::copy_file(db, work, fs::copy_options::overwrite_existing);
  std::string script = "begin;\ncreate table k as select * from t where chek not in (1, 5);\n";
  for (const Column& c : columns) script += fmt::format("create index k_{0} on k({0});\n", c.name);
  script += "commit;\n";
  fs::path file = db.parent_path() / "year.sql";
  std::ofstream(file) << script;
  double took = timed_run({"/usr/bin/sqlite3", work.string(), ".read " + file.string()});
  fs::remove(work);
  return took;
}

}  // namespace

text::Date first_year_day() { return first_day; }

int copy_year(const fs::path& dir) {
  // Opened before the clock starts, and still open when the time is written, so neither opening
  // nor closing the session counts.
  common::Session session(model::Role::office, dir / "DISPO");
  double t0 = now();
  // Both ends belong to the range: 364 days after 1 January 2025 is 31 December 2025.
  office::fill_schedule_copy(session, {first_day, first_day.plus_days(days - 1)});
  office::fill_ticket_copy(session, {first_day, first_day.plus_days(days - 1)});
  std::ofstream(dir / "took") << now() - t0;
  return 0;
}

PastDatesSpeed past_dates_speed(const fs::path& self, const fs::path& dir) {
  fs::path work = dir / "DISPO";
  for (auto f : {"YEDBF", "SODBF"}) fs::create_directories(work / f);
  // These two undated tables are created without rows, with the same fields as the day files.
  store::Table::create(work / "SODBF/IM_SONG.DBF", songjang::fields());
  store::Table::create(work / "YEDBF/IM_YEJUNG.DBF", yejung::fields());
  std::ofstream(work / "site.ini") << "[drives]\nG=..\n";
  Date first = first_day, last = first.plus_days(days - 1);
  {
    // The enclosing block ends the stream's life, so the CSV is flushed and closed before sqlite3
    // imports it.
    std::ofstream csv(dir / "year.csv");
    std::string head;
    for (const Column& c : columns) head += std::string(c.name) + ",";
    csv << head << "chek\n";
    for (Date d = first; d <= last; d = d.plus_days(1)) write_day(work, d, &csv);
  }
  // The other four years go to the day files alone; sqlite3 never gets their rows.
  for (Date d = last.plus_days(1); d < first.plus_days(days * years_written); d = d.plus_days(1))
    write_day(work, d, nullptr);
  // 1e9 is the starting value for the minimum, and also what the caller sees when the child cannot
  // be started; sqlite is then still 0.
  PastDatesSpeed s{.tickets = days * per_day, .ours = 1e9};
  for (int i = 0; i < 3; ++i) {
    // argv needs writable characters, so the three texts are kept in strings that outlive the
    // spawn call.
    std::string exe = self.string(), flag = "--copy-year", folder = dir.string();
    char* argv[] = {exe.data(), flag.data(), folder.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return s;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // If `took` cannot be opened, the read leaves 1e9 in place and the minimum ignores this run.
    double took = 1e9;
    std::ifstream(dir / "took") >> took;
    s.ours = std::min(s.ours, took);
  }
  fs::path db = year_database(dir / "year.csv");
  s.sqlite = 1e9;
  for (int i = 0; i < 3; ++i) s.sqlite = std::min(s.sqlite, sqlite(db));
  return s;
}

}  // namespace bench
