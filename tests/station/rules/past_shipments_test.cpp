// The past-shipments viewer's figures over the constructed month of the report tests: the
// per-driver statistics and the production totals against figures worked out by hand, the
// ticket list of each way of looking, and what a missing, damaged or empty month gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "station/rules/driver_stats.h"
#include "station/rules/past_shipments.h"
#include "tests/common/rules/month_fixture.h"
#include "tests/support/temp_dir.h"

using namespace station;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using text::Date;

namespace {

Date march(int d) { return Date(2026, 3, d); }

/// Each row as its fields' texts joined by "|".
std::vector<std::string> lines(const store::Result& r) {
  std::vector<std::string> out;
  for (const auto& row : r.rows()) {
    std::string line;
    for (int c = 0; c < static_cast<int>(row.schema().fields().size()); ++c)
      line += (c ? "|" : "") + row.text(c);
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> field(const store::Result& r, const char* name) {
  std::vector<std::string> out;
  for (const auto& row : r.rows()) out.push_back(row.text(row.schema().column(name, "")));
  return out;
}

class PastShipmentsTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  common::DayFileAt at = report_fixture::files_in(dir.path());

  void SetUp() override {
    report_fixture::write_month(dir.path());
    // Long-distance loads: truck 1201's shipped load and returned load of the 10th, its load of the 11th.
    auto mark_far = [&](Date day, const std::vector<store::RecNo>& tickets) {
      auto t = store::Table::open(model::day_file_path(dir.path(), model::DayFile::tickets, day));
      for (auto n : tickets) t->update(n, [](store::Row& r) { r[songjang::HON] = 1; });
    };
    mark_far(march(10), {1, 3});
    mark_far(march(11), {1});
  }
};

struct StatsCase {
  int day;
  std::vector<std::string> rows;  ///< CNO|NAME|출하량|회전수|회차량|회차수|총출하량|총회전수|삭제량|삭제수|
                                  ///< 월_출하량|월_회전수|일Km이상|월Km이상|일물차|월물차
  std::string totals;
};

TEST_F(PastShipmentsTest, DriverFiguresOfTheMonthEqualThoseWorkedOutByHand) {
  const StatsCase cases[] = {
      // The 10th: the returned load counts in 회차 and 총 but not in 출하 or Km; the deleted one
      // only in 삭제; the ticket of the 10th's file issued after midnight counts in the month only.
      {10,
       {"1201|김철수|8.50|2|4.00|1|12.50|3|0.00|0|18.50|3|1|1|0|0",
        "1202|이영희|0.00|1|0.00|0|0.00|1|6.00|1|9.50|3|0|0|3|3",
        "1203|박민수|14.50|3|0.00|0|14.50|3|0.00|0|14.50|3|0|0|0|0",
        "9001|최물차|0.00|0|0.00|0|0.00|0|0.00|0|0.00|0|0|0|2|3"},
       "||23.00|6|4.00|1|27.00|7|6.00|1|42.50|9|1|1|5|6"},
      // The 11th: that ticket now counts on its day; one of the 11th's file dated the 12th only in
      // the month; a water truck under two names has two rows, one with no ticket at all.
      {11,
       {"1201|김철수|6.00|1|0.00|0|6.00|1|0.00|0|24.50|4|1|2|5|5",
        "1202|이영희|4.00|1|0.00|0|4.00|1|0.00|0|15.50|4|0|0|0|3",
        "1203|박민수|7.50|3|0.00|0|7.50|3|0.00|0|22.00|6|0|0|0|0",
        "9001|최대리|0.00|0|0.00|0|0.00|0|0.00|0|0.00|0|0|0|1|1",
        "9001|최물차|0.00|0|0.00|0|0.00|0|0.00|0|0.00|0|0|0|4|7"},
       "||17.50|5|0.00|0|17.50|5|0.00|0|62.00|14|1|2|10|16"},
      // The 1st: the month is that day's files alone.
      {1,
       {"1201|김철수|6.00|1|0.00|0|6.00|1|0.00|0|6.00|1|0|0|0|0",
        "1202|이영희|5.50|1|0.00|0|5.50|1|0.00|0|5.50|1|0|0|0|0",
        "9001|최물차|0.00|0|0.00|0|0.00|0|0.00|0|0.00|0|0|0|1|1"},
       "||11.50|2|0.00|0|11.50|2|0.00|0|11.50|2|0|0|1|1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    DriverStats s = driver_stats(month_rows(march(c.day), at).rows(), march(c.day));
    EXPECT_THAT(lines(s.rows), ElementsAreArray(c.rows));
    EXPECT_THAT(lines(s.totals), ElementsAre(c.totals));
  }
}

TEST_F(PastShipmentsTest, TheMonthGatheringListsTicketsDayByDayThenTheWaterTrips) {
  store::Result month = month_rows(march(11), at);
  // 2 tickets of the 1st, 9 of the 10th (its marked record left out), 5 of the 11th, 6 water rows.
  ASSERT_EQ(month.size(), 22u);
  EXPECT_THAT(field(month, "CONO"), ElementsAreArray({"1", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                      "1", "2", "3", "4", "9", "",  "",  "",  "",  "",  ""}));
  const store::Row& last = month.rows().back();
  EXPECT_TRUE(is_water_row(last));
  EXPECT_EQ(last.get(songjang::CNO), "9001");
  EXPECT_EQ(last.get(songjang::NAME), "최대리");
  EXPECT_EQ(last.get(WA_NUGE1), 1);
  EXPECT_EQ(last.get(songjang::DATE), march(11));  // the roster row of an older file takes its file's day
  EXPECT_FALSE(is_water_row(month.rows().front()));
}

TEST_F(PastShipmentsTest, PlantTotalsLeaveWaterTripRowsOutOfBothPlants) {
  struct Case {
    const char* what;
    store::Result rows;
    const char *m3_1, *m3_2;
    int trucks_1, trucks_2;
  };
  Case cases[] = {
      {"the month to the 11th", month_rows(march(11), at), "31.00", "27.00", 8, 7},
      {"the 10th", tickets_for(march(10), at, 0, 0), "19.00", "8.00", 5, 3},
      {"order 1 of the 10th", tickets_for(march(10), at, 2, 1), "6.00", "0.00", 2, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    common::PlantTotals t = plant_totals(c.rows.rows());
    EXPECT_EQ(t.shipped[0].to_string(2), c.m3_1);
    EXPECT_EQ(t.shipped[1].to_string(2), c.m3_2);
    EXPECT_EQ(t.trips[0], c.trucks_1);
    EXPECT_EQ(t.trips[1], c.trucks_2);
  }
}

TEST_F(PastShipmentsTest, EachWayOfLookingListsItsTicketsOfTheDay) {
  EXPECT_EQ(tickets_for(march(10), at, 0, 3).size(), 9u);
  EXPECT_EQ(tickets_for(march(10), at, 1, 3).size(), 9u);
  EXPECT_THAT(field(tickets_for(march(10), at, 2, 1), "CONO"), ElementsAre("1", "2", "3"));
  EXPECT_THAT(field(tickets_for(march(10), at, 3, 3), "CONO"), ElementsAre("6", "7"));
  EXPECT_EQ(tickets_for(march(10), at, 4, 1).size(), 0u);
  EXPECT_THAT(field(order_tickets(march(11), at, 2), "CONO"), ElementsAre("1", "4"));
  // A truck's tickets whatever their status, of its day's file only.
  EXPECT_THAT(field(truck_tickets(march(10), at, "1202"), "CONO"), ElementsAre("2", "5", "9"));
  EXPECT_EQ(truck_tickets(march(10), at, "9001").size(), 0u);
  EXPECT_EQ(tickets_for(march(5), at, 0, 0).size(), 0u);  // no file that day
}

TEST_F(PastShipmentsTest, TheScheduleCopyLeavesMarkedRowsOutAndIsNeverEmpty) {
  std::filesystem::copy_file(dir / "YEDBF/IM_YEJUNG.DBF", dir / "YEDBF/YE260310.DBF");
  store::Result copy = schedule_copy(march(10), at);
  EXPECT_THAT(field(copy, "CODE"), ElementsAre("1", "2", "3", "4", "5", "1", "2"));
  common::ScheduleTotals t = common::schedule_totals(copy.rows());
  EXPECT_EQ(t.scheduled.to_string(2), "113.00");
  EXPECT_EQ(t.remaining().to_string(2), "113.00");
  store::Result none = schedule_copy(march(11), at);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none.rows()[0].get(yejung::CODE), 1);
  EXPECT_EQ(none.rows()[0].get(yejung::PRT), 0);
}

TEST_F(PastShipmentsTest, AMonthWithoutFilesGivesNoRowsAndZeroTotals) {
  store::Result month = month_rows(Date(2026, 2, 20), at);
  EXPECT_EQ(month.size(), 0u);
  DriverStats s = driver_stats(month.rows(), Date(2026, 2, 20));
  EXPECT_EQ(s.rows.size(), 0u);
  EXPECT_THAT(lines(s.totals), ElementsAre("||0.00|0|0.00|0|0.00|0|0.00|0|0.00|0|0|0|0|0"));
  EXPECT_EQ(plant_totals(month.rows()).trips[1], 0);
}

TEST_F(PastShipmentsTest, ADamagedDayFileIsNamedInTheError) {
  for (auto kind : {model::DayFile::tickets, model::DayFile::water_trips}) {
    auto file = model::day_file_path(dir.path(), kind, march(5));
    std::ofstream(file, std::ios::binary) << "not a table";
    try {
      month_rows(march(11), at);
      ADD_FAILURE() << "no error for " << file;
    } catch (const text::Failure& f) {
      EXPECT_THAT(f.what(), HasSubstr(file.filename().string()));
    }
    std::filesystem::remove(file);
  }
  auto day = model::day_file_path(dir.path(), model::DayFile::tickets, march(10));
  std::ofstream(day, std::ios::binary | std::ios::trunc) << "damaged";
  EXPECT_THROW(truck_tickets(march(10), at, "1201"), text::Failure);
}

}  // namespace
