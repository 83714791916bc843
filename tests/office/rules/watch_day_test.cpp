// The station watch's states and messages, and the days the office enters orders for.
#include <gtest/gtest.h>

#include "common/model/day_files.h"
#include "common/model/yejung.h"
#include "office/rules/entry_day.h"
#include "office/rules/station_watch.h"
#include "platform/store/table.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(StationWatch, RefreshesOnceWhenTheStationComesBackAndRebindsOnce) {
  office::StationWatch w;
  // The two sights differ in the marker alone; the share can be reached in both, so the change of
  // message comes from the marker.
  office::WatchSight running{.marker = true, .share_root = true, .local = false};
  office::WatchSight stopped{.marker = false, .share_root = true, .local = false};
  auto t = w.tick(running);
  // The first tick that sees the station running asks for the refresh, and the next one no longer
  // does. The watch keeps this between ticks, so the order of the calls in this test matters.
  EXPECT_TRUE(t.refresh_now);
  EXPECT_TRUE(t.running);
  EXPECT_EQ(t.message, "출하관리 시스템이 작동중(자료확인중...)");
  t = w.tick(running);
  EXPECT_FALSE(t.refresh_now);
  EXPECT_EQ(t.message, "출하관리 시스템이 작동중");
  // take_rebind hands out the request and clears it in one go, so a caller that drops the result
  // has lost that rebinding.
  EXPECT_TRUE(w.take_rebind());
  EXPECT_FALSE(w.take_rebind()) << "one rebinding per return";
  t = w.tick(stopped);
  EXPECT_FALSE(t.running);
  EXPECT_EQ(t.message, "출하 중지");
  EXPECT_FALSE(w.take_rebind());
  EXPECT_TRUE(w.tick(running).refresh_now) << "a station that starts again is refreshed again";
}

TEST(StationWatch, WithoutTheShareOrOnTheLocalDriveItSaysTheSystemIsOff) {
  // No share at all, a share on the local drive, and the local drive without a share. A new
  // StationWatch for each case keeps an earlier sight from affecting the message.
  struct Case {
    office::WatchSight sight;
  } cases[] = {{{false, false, false}}, {{false, true, true}}, {{false, false, true}}};
  for (const auto& c : cases) {
    office::StationWatch w;
    EXPECT_EQ(w.tick(c.sight).message, "출하관리 씨스템이 꺼졌슴.( 또는 연결이상)");
  }
}

TEST(EntryDay, LabelsAndArrowsStepFromTheDayShown) {
  // The last day of a year, so that one step forward has to change the year, the month and the
  // day.
  text::Date day = *text::Date::from_dbf("20261231");
  office::EntryDay today{day, true};
  EXPECT_EQ(today.label(), "금일 예정작업중");
  EXPECT_EQ(today.step(1).label(), "2027.01.01 예정작업중");
  // Stepping away and back gives the same date but not the mark of being today, so the label shows
  // the date and not 금일.
  EXPECT_EQ(today.step(1).step(-1).label(), "2026.12.31 예정작업중") << "today's date, as another day";
  EXPECT_EQ(today.step(-1).day.dbf(), "20261230");
}

class OfficeDays : public testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path station;
  std::unique_ptr<common::Session> session;
  void SetUp() override {
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string()}).status, 0);
    station = dir / "station/kestal/DISPO";
    session = std::make_unique<common::Session>(model::Role::office, dir / "office/kestal/DISPO");
    // The session is opened on the office's folder, while the day files belong to the station's;
    // the path is set by hand because no share is mapped here.
    session->station = station;
  }
  fs::path file(model::DayFile k, text::Date d) { return model::day_file_path(station, k, d); }
};

TEST_F(OfficeDays, TodayIsMadeAsAtTheStartAnotherDayFromTheTemplatesAndNothingIsReplaced) {
  text::Date today = *text::Date::from_dbf("20260105");
  office::open_entry_day(*session, {today, true});  // after midnight: today's files were missing
  auto schedule = store::Table::open(file(model::DayFile::schedule, today));
  // Today starts with one order, numbered 1, whereas the day made from the templates below starts
  // with none.
  ASSERT_EQ(schedule->count(), 1u);
  EXPECT_EQ(schedule->read(1).get(yejung::CODE), 1);
  EXPECT_EQ(store::Table::open(file(model::DayFile::tickets, today))->count(), 0u);

  text::Date tomorrow = today.plus_days(1);
  EXPECT_EQ(office::open_entry_day(*session, {tomorrow, false}), 1u) << "no ticket yet";
  EXPECT_EQ(store::Table::open(file(model::DayFile::schedule, tomorrow))->count(), 0u);
  auto& rows = session->at(model::Area::schedule);
  // This row is what shows a replacement: had the second entry copied the template over the file,
  // the count would be back at 0.
  rows.append([](store::Row& r) { r[yejung::CODE] = 1; });
  office::open_entry_day(*session, {tomorrow, false});  // entered again: kept as it is
  EXPECT_EQ(store::Table::open(file(model::DayFile::schedule, tomorrow))->count(), 1u);
  EXPECT_TRUE(fs::exists(session->local("idx\\A_IDX.IDX"))) << "the office's own index files";
  EXPECT_FALSE(fs::exists(file(model::DayFile::water_trips, tomorrow))) << "water trips are the station's";
}

}  // namespace
