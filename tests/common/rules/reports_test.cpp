// Every report of the constructed month against figures worked out by hand, the period's and
// the month's figures, and the month table's reach: empty, damaged and running into April.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/model/songjang.h"
#include "common/rules/month_table.h"
#include "common/rules/report_catalogue.h"
#include "common/rules/reports.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/common/rules/month_fixture.h"
#include "tests/support/temp_dir.h"

using namespace common;
using testing::ElementsAreArray;
using testing::HasSubstr;
using text::Date;
using text::Decimal;

namespace {

// Both ends belong to the period. Every `Month` in these tests is built with it, which is why
// `report` can pass the 11th as a fixed date.
const Period march_10_11{Date(2026, 3, 10), Date(2026, 3, 11)};

/// The month gathered from the fixture, and the report sources over it.
struct Month {
  // Declaration order matters here: members are initialised in this order, and both `figures` and
  // `water` are computed from `table`, so it has to stay first.
  MonthTable table;
  MonthFigures figures;
  GatheredDays water;
  std::vector<store::Row> schedule;

  // The day files are gathered once, here. A test that changes a file afterwards has to build
  // another `Month` to see the change.
  Month(const std::filesystem::path& dir, Period period)
      : table(gather_month(period, report_fixture::files_in(dir))),
        figures(month_figures(table)),
        water(gather_days(model::DayFile::water_trips, table.month, report_fixture::files_in(dir))),
        schedule(report_fixture::schedule_copy(dir)) {}
  // Each call builds the report anew from the same gathered data, so a report that altered its
  // sources would show up in the next one asked for.
  Report report(int n) const {
    return build_report(n, {table, figures, water.days, schedule, Date(2026, 3, 11)});
  }
};

/// Each row as the named columns' texts joined by "|".
std::vector<std::string> lines(const Report& r, const std::vector<std::string>& columns) {
  std::vector<std::string> out;
  for (const auto& row : r.rows.rows()) {
    std::string line;
    // The separator is left out while the line is still empty, so the first named column should be
    // one that has text. Later empty texts keep theirs, as in "9001|최대리||".
    for (const auto& c : columns) line += (line.empty() ? "" : "|") + row.text(row.schema().column(c, ""));
    out.push_back(line);
  }
  return out;
}

// GoogleTest makes a new fixture object for each test, so each one gets its own folder with
// freshly written files and may replace or damage them without touching the others.
class ReportsTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  void SetUp() override { report_fixture::write_month(dir.path()); }
};

// Rows are listed in the order the report must give them. The totals are texts with two decimals,
// and what they add up differs by report: 40.50 is the period's m³, 17.50 in report 5 is the 11th
// alone, and 113.00 in report 7 is what was scheduled.
struct Expected {
  int report;
  std::vector<std::string> columns;
  std::vector<std::string> rows;
  const char* lube_total;
  const char* ga_total;
};

// The tables can be checked against each other. Customers 200002 and " 20004" are the public ones,
// so report 3 gives 2.00 + 4.00 + 5.50 + 5.50 = 17.00 for the second total. In report 5, truck
// 1201 has 14.50 delivered and 4.00 in 회차량, together 18.50 in 총출하량.
TEST_F(ReportsTest, EveryReportOfTheMonthHasTheFiguresWorkedOutByHand) {
  const Expected table[] = {
      {1,
       {"SCODE", "CODE", "BCODE", "출하량"},
       {" 20004|1|1-180|2.00", " 20004|5|1-180|4.00", "100001|4|1-210|6.00", "100001|1|1-240|6.00",
        "100001|2|1-240|6.00", "200002|1|1-210|5.50", "200002|2|1-210|5.50", "300003|3|1-240|5.50"},
       "40.50",
       "17.00"},
      {3,
       {"SCODE", "CODE", "출하량", "CNT1"},
       {" 20004|1|2.00|1", " 20004|5|4.00|1", "100001|1|6.00|1", "100001|2|6.00|2", "100001|4|6.00|1",
        "200002|1|5.50|1", "200002|2|5.50|2", "300003|3|5.50|2"},
       "40.50",
       "17.00"},
      {4,
       {"BCODE", "BHAP", "출하량"},
       {"1-180|25-180-08|6.00", "1-210|25-210-12|17.00", "1-240|25-240-15|17.50"},
       "40.50",
       "17.00"},
      {5,
       {"CNO", "NAME", "출하량", "회전수", "회차량", "회차수", "총출하량", "총_회전수", "삭제량", "삭제수",
        "월_회전수", "da_nuge", "mo_nuge", "회전_1", "회전_2"},
       {"1201|김철수|14.50|3|4.00|1|18.50|4|0.00|0|4|5|5|2|1",
        "1202|이영희|4.00|1|0.00|0|4.00|1|6.00|1|3|0|3|1|0",
        "1203|박민수|22.00|5|0.00|0|22.00|5|0.00|0|5|0|0|2|3",
        "9001|최대리||||||||||4|6||"},  // its trip of the 1st is no trip of the period
       "17.50",                         // the last day's m³
       "11.50"},
      {6,
       {"DATE", "SCODE", "CONO", "출하량"},
       {"2026.03.10|100001|1|6.00", "2026.03.10|100001|8|6.00", "2026.03.10|200002|4|5.50",
        "2026.03.10|200002|5|0.00", "2026.03.10|300003|6|3.00", "2026.03.10|300003|7|2.50",
        "2026.03.11| 20004|9|6.00", "2026.03.11|100001|1|6.00", "2026.03.11|100001|4|0.00",
        "2026.03.11|200002|2|5.50"},
       "40.50",
       "17.00"},
      {7,
       {"CODE", "SCODE", "YE"},
       {"1|100001|30.00", "1|200002|15.00", "2|200002|20.00", "2|100001|18.00", "3|300003|10.00",
        "4|100001|12.00", "5| 20004|8.00"},
       "113.00",  // scheduled
       "43.00"},
      {8,
       {"CNO", "SCODE", "BCODE", "출하량", "회전수", "월_출하량", "월_회전수"},
       {"1201|100001|1-240|12.00|2|18.00|3", "1201|300003|1-240|2.50|1|2.50|1",
        "1202| 20004|1-180|4.00|1|4.00|1", "1202|100001|1-240|0.00|0|0.00|0",
        "1202|200002|1-210|0.00|1|5.50|2", "1202|300003|1-240|0.00|0|6.00|1",
        "1203| 20004|1-180|2.00|1|2.00|1", "1203|100001|1-210|6.00|1|6.00|1",
        "1203|100001|1-240|0.00|1|0.00|1", "1203|200002|1-210|11.00|2|11.00|2",
        "1203|300003|1-240|3.00|1|3.00|1"},
       "40.50",
       "17.00"},
  };
  Month m(dir.path(), march_10_11);
  // Shown in any order, twice over: no report depends on the one shown before it.
  for (int pass = 0; pass < 2; ++pass)
    for (int i : {4, 6, 0, 3, 1, 5, 2}) {
      // `i` is a place in the table and not a report number: 4 is report 6, and 6 is report 8. A
      // row added to the table is tested only once its place is in the list above.
      const Expected& e = table[i];
      SCOPED_TRACE("report " + std::to_string(e.report));
      Report r = m.report(e.report);
      // ElementsAreArray compares place by place, so the sort order is tested along with the
      // figures.
      EXPECT_THAT(lines(r, e.columns), ElementsAreArray(e.rows));
      EXPECT_EQ(r.lube_total.to_string(2), e.lube_total);
      EXPECT_EQ(r.ga_total.to_string(2), e.ga_total);
    }
  // The tickets of 0 m³ are counted here: the CNT1 column adds up to 11, while 회전수 of report 5
  // comes to 9 without the two of them.
  EXPECT_EQ(m.report(3).tickets, 11);
  EXPECT_EQ(m.report(5).trips, 4);
}

/// Every row of every report as the texts of all its columns.
std::vector<std::vector<std::string>> every_report(const Month& m) {
  // Columns are taken from each report's own schema, and the totals go in as one more line, so a
  // single comparison of two results covers rows and totals alike.
  std::vector<std::vector<std::string>> out;
  for (const auto& def : report_catalogue()) {
    Report r = m.report(def.number);
    std::vector<std::string> columns;
    for (const auto& f : r.rows.schema().fields()) columns.push_back(f.name);
    out.push_back(lines(r, columns));
    out.back().push_back(r.lube_total.to_string(2) + "|" + r.ga_total.to_string(2));
  }
  return out;
}

TEST_F(ReportsTest, ADayFileInThePlantsOwnLayoutGroupsWithTheOthersByValue) {
  Month standard(dir.path(), march_10_11);
  // The 11th again in another layout: fields in reverse order, texts wider, numbers wider and
  // written with their own blanks, and a field of the plant's own.
  auto file = dir / "SODBF/SO260311.DBF";
  // The rows are held in a vector of their own because the file is removed before the new one is
  // written from them.
  std::vector<store::Row> rows = store::Table::open(file)->rows();
  std::vector<store::FieldSpec> fields;
  // `f` is a copy, so widening it leaves the model's field list as it is. Inserting at the front
  // turns the order round: the first field ends up last, just before EXTRA.
  for (auto f : songjang::fields()) {
    if (f.type == store::Type::text) f.length += 3;
    if (f.type == store::Type::number) f.length += 2;
    fields.insert(fields.begin(), f);
  }
  fields.push_back({"EXTRA", store::Type::text, 5, 0});
  std::filesystem::remove(file);
  store::Table::create_with_rows(file, fields, [&](std::vector<store::Row>& out, const store::Row& blank) {
    // Values are matched by field name, since the same index means another field in the reversed
    // layout. EXTRA has no source and stays as the blank row has it. The deleted mark is not a
    // field and is carried over separately; without it a deleted record would come back as a live
    // one.
    for (const auto& r : rows) {
      store::Row& mine = out.emplace_back(blank);
      for (std::size_t c = 0; c < r.schema().fields().size(); ++c)
        mine.set_value(mine.schema().column(r.schema().fields()[c].name, ""), r.value(static_cast<int>(c)));
      mine.set_deleted(r.deleted());
    }
  });
  Month other(dir.path(), march_10_11);
  EXPECT_EQ(every_report(other), every_report(standard));
}

// The catalogue names the columns to show and `build_report` makes them. A field renamed on one
// side only fails here, with the layout and field in the message.
TEST_F(ReportsTest, TheGridShowsEveryColumnTheReportBuilds) {
  Month m(dir.path(), march_10_11);
  for (const auto& def : report_catalogue()) {
    Report r = m.report(def.number);
    for (const auto& c : def.columns)
      EXPECT_GE(r.rows.schema().find(c.field), 0) << def.layout << " " << c.field;
  }
}

// Report 7 has two rows each for numbers 1 and 2. The per-order table keeps the first of each,
// 30.00 and not 15.00, then 20.00 and not 18.00, so seven rows become five.
TEST_F(ReportsTest, TheSchedulePerOrderKeepsOneRowPerNumberOnTheScheduleDay) {
  Month m(dir.path(), march_10_11);
  Report r = m.report(7);
  ASSERT_TRUE(r.per_order);
  std::vector<std::string> rows;
  // Columns 0, 6 and 7 are read by position, so moving a column of this table breaks the test.
  for (const auto& row : r.per_order->rows())
    rows.push_back(row.text(0) + "|" + row.text(6) + "|" + row.text(7));
  EXPECT_THAT(
      rows, ElementsAreArray({"100001|30.00|2026.03.11", "200002|20.00|2026.03.11", "300003|10.00|2026.03.11",
                              "100001|12.00|2026.03.11", " 20004|8.00|2026.03.11"}));
}

TEST_F(ReportsTest, TheTruckReportsChartCountsPlantsFromTicketsOnly) {
  Month m(dir.path(), march_10_11);
  Report r = m.report(5);
  ASSERT_TRUE(r.chart);
  EXPECT_THAT(r.chart->labels, ElementsAreArray({"1201", "1202", "1203", "9001"}));
  // The two series repeat the columns 회전_1 and 회전_2 of report 5; the empty cells of 9001 become 0.
  EXPECT_THAT(r.chart->series[0].values, ElementsAreArray({2.0, 1.0, 2.0, 0.0}));
  EXPECT_THAT(r.chart->series[1].values,
              ElementsAreArray({1.0, 0.0, 3.0, 0.0}));  // the water truck is no plant-2 truck
  EXPECT_EQ(column_sum(r, "회전수").to_string(0), "9");
  // 5 + 3 + 0 + 6 over the four trucks.
  EXPECT_EQ(column_sum(r, "mo_nuge").to_string(0), "14") << "the water trips of the period's days";
  Report mixes = m.report(4);
  // One line of labels and one of values, each begun by a tab and ended by CR LF, with the values
  // right-aligned in seven places.
  EXPECT_EQ(chart_text(*mixes.chart), "\t25-180-08\t25-210-12\t25-240-15\r\n\t   6.00\t  17.00\t  17.50\r\n");
}

struct FiguresCase {
  const char* name;
  Period period;
  const char *month_private, *month_public, *period_all, *period_public, *period_three;
};

// Customers with "3" count as private too: 35.50 is 24.00 of 100001 and 11.50 of 300003. Running
// into April adds 18.00 to the period but only 12.00 to the month, because 6.00 of 300003 were in
// the month figures already. For the 1st alone the month equals the period, 6.00 + 5.50 = 11.50,
// so the files from the 10th on stay out.
TEST_F(ReportsTest, MonthAndPeriodFigures) {
  const FiguresCase cases[] = {
      {"office, two days", march_10_11, "35.50", "22.50", "40.50", "17.00", "5.50"},
      // The station on the 11th: the ticket issued after midnight into the 10th's file counts.
      {"station, one day",
       {Date(2026, 3, 11), Date(2026, 3, 11)},
       "35.50",
       "22.50",
       "17.50",
       "11.50",
       "0.00"},
      // Into April: the 12th and April's 1st are in the month table and in the period.
      {"into the next month",
       {Date(2026, 3, 10), Date(2026, 4, 1)},
       "47.50",
       "22.50",
       "58.50",
       "17.00",
       "11.50"},
      {"the first day only", {Date(2026, 3, 1), Date(2026, 3, 1)}, "6.00", "5.50", "11.50", "5.50", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MonthFigures f = month_figures(gather_month(c.period, report_fixture::files_in(dir.path())));
    EXPECT_EQ(f.month_private.to_string(2), c.month_private);
    EXPECT_EQ(f.month_public.to_string(2), c.month_public);
    EXPECT_EQ(f.period.to_string(2), c.period_all);
    EXPECT_EQ(f.period_public.to_string(2), c.period_public);
    EXPECT_EQ(f.period_three.to_string(2), c.period_three);
  }
}

// A suite name of its own, since GoogleTest does not allow TEST and TEST_F in one suite. The
// folder here stays empty: nothing calls `write_month`.
TEST(ReportsEmptyMonth, GivesEmptyReportsAndZeroTotals) {
  testing_support::TempDir dir;
  Period may{Date(2026, 5, 1), Date(2026, 5, 31)};
  MonthTable m = gather_month(may, report_fixture::files_in(dir.path()));
  // A day without a file is recorded as missing and does not stop the gathering.
  EXPECT_EQ(m.missing_days.size(), 31u);
  MonthFigures f = month_figures(m);
  EXPECT_TRUE(f.month().is_zero() && f.period.is_zero() && f.period_public.is_zero());
  std::vector<DayRows> water;
  std::vector<store::Row> schedule;
  for (const auto& def : report_catalogue()) {
    Report r = build_report(def.number, {m, f, water, schedule, may.last});
    EXPECT_EQ(r.rows.size(), 0u) << def.layout;
    EXPECT_TRUE(r.lube_total.is_zero() && r.ga_total.is_zero());
  }
}

TEST_F(ReportsTest, ADamagedDayFileIsNamedNotSkipped) {
  auto bad = dir / "SODBF/SO260305.DBF";
  // The 5th lies outside the period but inside its month, so it is read for the month table. The
  // fixture writes no file for that day; this creates one, and the temporary stream closes at the
  // end of the statement, before the gathering starts.
  std::ofstream(bad) << "no table here";
  try {
    gather_month(march_10_11, report_fixture::files_in(dir.path()));
    FAIL() << "a damaged day file was skipped";
  } catch (const text::Failure& f) {
    EXPECT_THAT(f.what(), HasSubstr("SO260305.DBF"));
  }
}

}  // namespace
