// A new day's files: made once from the templates, never replaced, and one set when two
// programs start together.
#include "common/model/day_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/model/songjang.h"
#include "common/model/wator.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"
#include "tests/support/temp_dir.h"

using namespace model;
using store::Table;

namespace {

const text::Date day(2026, 1, 5);

// Each test gets its own directory holding the folders and three templates without rows, and no
// day file yet. What a test finds under a day's path was therefore made by the call it tests.
class DayFiles : public testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override {
    for (const char* f : {"YEDBF", "SODBF", "WADBF"}) std::filesystem::create_directory(dir / f);
    // A fatal failure in SetUp keeps the test body from running, so a template that could not be
    // made is not mistaken for a fault in open_day.
    ASSERT_TRUE(Table::create(template_path(dir.path(), DayFile::schedule), yejung::fields()));
    ASSERT_TRUE(Table::create(template_path(dir.path(), DayFile::tickets), songjang::fields()));
    ASSERT_TRUE(Table::create(template_path(dir.path(), DayFile::water_trips), wator::fields()));
  }
  // Opens the file anew on each call and counts what is stored there. It looks only at the fixed
  // day, so the tests on other days open their tables themselves.
  store::RecNo rows(DayFile kind) const { return Table::open(day_file_path(dir.path(), kind, day))->count(); }
};

TEST_F(DayFiles, FirstStartMakesThemAndASecondOpensThemAsTheyAre) {
  // The result tells which files this very call made, not which files exist afterwards.
  MadeDayFiles made = open_day(dir.path(), day, Role::station);
  EXPECT_TRUE(made.schedule && made.tickets && made.water_trips);
  auto schedule = Table::open(day_file_path(dir.path(), DayFile::schedule, day));
  // The template is empty, yet the schedule has one row: a started day begins with a blank order
  // numbered 1. This is an assertion because read(1) below needs the row.
  ASSERT_EQ(schedule->count(), 1u);
  EXPECT_EQ(schedule->read(1)[yejung::CODE], 1);
  EXPECT_EQ(schedule->read(1)[yejung::SAHO], "");
  EXPECT_EQ(rows(DayFile::tickets), 0u);
  EXPECT_EQ(rows(DayFile::water_trips), 0u);

  // These values serve as marks. A second start that copied a template again would wipe the name
  // and the ticket.
  schedule->update(1, [](store::Row& r) { r[yejung::SAHO] = "한빛건설"; });
  Table::open(day_file_path(dir.path(), DayFile::tickets, day))->append([](store::Row& r) {
    r[songjang::CONO] = 1;
  });
  // The second start uses the other role. Its false water_trips flag alone would not prove much,
  // since the office makes no such file anyway; the office test below covers that.
  made = open_day(dir.path(), day, Role::office);
  EXPECT_FALSE(made.schedule || made.tickets || made.water_trips);
  EXPECT_EQ(Table::open(day_file_path(dir.path(), DayFile::schedule, day))->read(1)[yejung::SAHO],
            "한빛건설");
  EXPECT_EQ(rows(DayFile::tickets), 1u);
}

TEST_F(DayFiles, RowsInATemplateReachAnotherDaysPlainCopyButNeverTheDayOfTheStart) {
  Table::open(template_path(dir.path(), DayFile::tickets))->append([](store::Row& r) {
    r[songjang::CONO] = 4;
  });
  for (int i = 0; i < 3; ++i)
    Table::open(template_path(dir.path(), DayFile::schedule))->append([&](store::Row& r) {
      // Gives the codes 7, 8 and 9, so record 3 of a plain copy must hold 9.
      r[yejung::CODE] = 7 + i;
      r[yejung::SAHO] = "한빛건설";
    });
  open_day(dir.path(), day, Role::station);
  // The templates now hold three orders and one ticket, but the day being started still gets its
  // single order and no tickets.
  EXPECT_EQ(rows(DayFile::schedule), 1u);
  EXPECT_EQ(rows(DayFile::tickets), 0u);

  text::Date other = day.plus_days(1);
  // Here the template's rows do come along: three orders and one ticket, with no blank first order
  // added.
  ASSERT_TRUE(prepare_other_day(dir.path(), other).schedule);
  auto copy = Table::open(day_file_path(dir.path(), DayFile::schedule, other));
  ASSERT_EQ(copy->count(), 3u);
  EXPECT_EQ(copy->read(3)[yejung::CODE], 9);
  EXPECT_EQ(copy->read(3)[yejung::SAHO], "한빛건설");
  EXPECT_EQ(Table::open(day_file_path(dir.path(), DayFile::tickets, other))->count(), 1u);
  // The change makes the copy differ from its template, so the second call must both report false
  // and leave this name in place.
  copy->update(1, [](store::Row& r) { r[yejung::SAHO] = "바뀐 이름"; });
  EXPECT_FALSE(prepare_other_day(dir.path(), other).schedule) << "an existing day is never copied over";
  EXPECT_EQ(copy->read(1)[yejung::SAHO], "바뀐 이름");
}

TEST_F(DayFiles, TheOfficeMakesNoWaterTripsAndAnotherDayAsPlainCopies) {
  MadeDayFiles made = open_day(dir.path(), day, Role::office);
  EXPECT_FALSE(made.water_trips);
  // The false flag could also mean that the file was there already, so its absence is checked on
  // disk.
  EXPECT_FALSE(std::filesystem::exists(day_file_path(dir.path(), DayFile::water_trips, day)));

  text::Date tomorrow = day.plus_days(1);
  made = prepare_other_day(dir.path(), tomorrow);
  EXPECT_TRUE(made.schedule && made.tickets);
  // Zero rows, where open_day leaves one: the blank first order belongs to starting a day, not to
  // preparing another.
  EXPECT_EQ(Table::open(day_file_path(dir.path(), DayFile::schedule, tomorrow))->count(), 0u);
}

TEST_F(DayFiles, TwoProgramsStartingTogetherMakeOneSet) {
  for (int round = 0; round < 20; ++round) {
    // Every round takes a fresh day, 5 to 24 January. On a day already made, neither program would
    // have anything to create and the race would not happen.
    text::Date d = day.plus_days(round);
    // The pipe is the starting gate. Nothing is written to it; the children wait for its end of
    // file, which comes when the last write end is closed.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t pids[2];
    for (int p = 0; p < 2; ++p) {
      pids[p] = ::fork();
      // The child leaves through _exit on every path, so no destructors run in it and the test
      // directory is left to the parent. It reports by exit status because its gtest failures
      // would not reach the parent.
      if (pids[p] == 0) {
        char c;
        ::close(go[1]);
        // The child closes its own copy of the write end first, or it would keep the pipe open
        // itself and wait forever. End of file reads as 0; any other result ends in status 9.
        if (::read(go[0], &c, 1) != 0) ::_exit(9);  // both wait for the pipe to close
        try {
          // Bit 0 of the status says this program made the schedule, bit 1 the tickets. Statuses 0
          // to 3 are results, while 8 marks an exception.
          MadeDayFiles m = open_day(dir.path(), d, p == 0 ? Role::station : Role::office);
          ::_exit((m.schedule ? 1 : 0) | (m.tickets ? 2 : 0));
        } catch (...) {
          ::_exit(8);
        }
      }
    }
    ::close(go[0]);
    ::close(go[1]);
    // The two programs may share the work: if one exits with 1 and the other with 2, both sums are
    // 1 and the round passes. Two statuses of 3 would give 2 and 2, a file made twice.
    int schedules = 0, tickets = 0;
    for (pid_t pid : pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      // A child killed by a signal fails WIFEXITED, and the statuses 8 and 9 fail the bound.
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 4) << "round " << round;
      schedules += WEXITSTATUS(status) & 1;
      tickets += (WEXITSTATUS(status) >> 1) & 1;
    }
    EXPECT_EQ(schedules, 1) << "round " << round;
    EXPECT_EQ(tickets, 1) << "round " << round;
    // One row shows that the blank first order was not added by both programs.
    EXPECT_EQ(Table::open(day_file_path(dir.path(), DayFile::schedule, d))->count(), 1u);
    EXPECT_EQ(Table::open(day_file_path(dir.path(), DayFile::tickets, d))->count(), 0u);
  }
  // Nothing half-built is left beside the day files.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

TEST(DayFileNames, StampsAndTheDayBack) {
  // The stamp is two digits each for year, month and day, padded with zeros, so 31 May 2004
  // becomes 040531.
  EXPECT_EQ(day_file_name(DayFile::serial_log, day), "SE260105.TXT");
  EXPECT_EQ(day_file_name(DayFile::water_trips, text::Date(2004, 5, 31)), "WA040531.DBF");
  // Lower case is accepted on the way back.
  EXPECT_EQ(day_of_file_name("so260105.dbf"), day);
  // 261305 has the right shape but month 13, so no day comes back. The next name has letters where
  // the digits belong.
  EXPECT_EQ(day_of_file_name("YE261305.DBF"), std::nullopt);
  EXPECT_EQ(day_of_file_name("YEJUNG.DBF"), std::nullopt);
}

TEST(WaterTrips, ARowWithoutItsDateTakesTheDayOfItsFile) {
  auto with_date = store::Schema::from_specs(wator::fields());
  auto without = store::Schema::from_specs({{"CNO", store::Type::text, 4, 0}});
  // Three situations: a date filled in, a date field left blank, and a table that has no such
  // field at all. The last must not fail just because the field is missing.
  store::Row dated(with_date), blank(with_date), old(without);
  dated[wator::DATE] = text::Date(2026, 1, 6);  // a trip after midnight
  EXPECT_EQ(wator::date_of(dated, day), text::Date(2026, 1, 6));
  EXPECT_EQ(wator::date_of(blank, day), day);
  EXPECT_EQ(wator::date_of(old, day), day);
}

}  // namespace
