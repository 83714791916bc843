// The station as a new operator meets it, on a real display.
#include <gtest/gtest.h>

#include <thread>

#include "common/model/day_files.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

fs::path today(const Journey& j, const char* folder, const char* prefix) {
  return j.station() / folder / (std::string(prefix) + host::SystemClock().now().date.stamp() + ".DBF");
}

TEST(StationJourney, OpensTheDayAddsAnOrderAndQuits) {
  Journey j;
  fs::remove(today(j, "YEDBF", "YE"));  // a new day: the station makes its files
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
  ASSERT_TRUE(j.wait_until([&] {
    return fs::exists(j.station() / "imsi/CHUL" / ("ye" + host::SystemClock().now().date.stamp() + ".dbf"));
  }));
  EXPECT_TRUE(fs::exists(j.station() / "CHUL.$$$"));
  auto schedule = [&] { return store::Table::open(today(j, "YEDBF", "YE")); };
  ASSERT_EQ(schedule()->count(), 1u) << "one blank order numbered 1";

  j.settle();
  j.keys({"Insert"});  // a new order, and the customer picker for it
  ASSERT_TRUE(j.wait_until([&] { return schedule()->count() == 2; }));
  EXPECT_EQ(schedule()->read(2).get(yejung::CODE), 2);
  ASSERT_TRUE(j.wait_window("거래처관리"));
  j.keys({"Return", "Return"});  // from the name search to the list, and its first customer
  ASSERT_TRUE(j.wait_until([&] { return !schedule()->read(2).get(yejung::SCODE).empty(); }));
  // The choice is written before the picker has gone: keys pressed meanwhile would be its own.
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템"));
  j.keys({"Tab", "Return"});  // the site's cell, and its picker
  ASSERT_TRUE(j.wait_window("현장관리"));
  j.keys({"Return", "Return"});  // the site picker also opens on its name search
  ASSERT_TRUE(j.wait_until([&] { return !schedule()->read(2).get(yejung::HCODE).empty(); }));
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템"));
  j.keys({"Tab", "Tab", "Tab", "Tab", "Return"});  // on to the designation, and the mix picker
  ASSERT_TRUE(j.wait_window("배합관리"));
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return !schedule()->read(2).get(yejung::BCODE).empty(); }))
      << (j.screenshot("station-mix"), "see station-mix.png");
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템"));
  j.keys({"Tab"});
  j.type("12.5");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] {
    return schedule()->read(2).get(yejung::YE) == text::Decimal::from_text("12.50");
  })) << (j.screenshot("station-volume"), "see station-volume.png");
  auto copy = j.station() / "imsi/CHUL" / ("ye" + host::SystemClock().now().date.stamp() + ".dbf");
  EXPECT_TRUE(j.wait_until([&] {
    auto rows = store::Table::open(copy)->rows();
    return rows.size() >= 2 && rows[1].get(yejung::YE) == text::Decimal::from_text("12.50");
  })) << "the export copies follow";

  EXPECT_EQ(j.quit(), 0);
  EXPECT_FALSE(fs::exists(j.station() / "CHUL.$$$"));
}

TEST(StationJourney, TheScheduleAndItsTotalsFollowTheOfficesChangesWhileTheStationIdles) {
  Journey j;
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
  auto copy = j.station() / "imsi/CHUL" / ("ye" + host::SystemClock().now().date.stamp() + ".dbf");
  ASSERT_TRUE(j.wait_until([&] { return fs::exists(copy); }));
  j.settle();
  // The office, over the share: a new order, a changed one, and one numbered 0 and deleted.
  auto schedule = store::Table::open(today(j, "YEDBF", "YE"));
  ASSERT_GE(schedule->count(), 3u);
  int last = 0;
  for (const auto& r : schedule->rows()) last = std::max(last, r.get(yejung::CODE));
  int gone = schedule->read(2).get(yejung::CODE);
  schedule->append([&](store::Row& r) {
    r[yejung::CODE] = last + 1;
    r[yejung::SAHO] = std::string("사무실 입력분");
    r[yejung::YE] = text::Decimal(33);
  });
  schedule->update(1, [](store::Row& r) { r[yejung::YE] = text::Decimal::from_text("77.5"); });
  schedule->update(2, [](store::Row& r) { r[yejung::CODE] = 0; });
  schedule->set_deleted(2, true);
  text::Decimal scheduled;
  for (const auto& r : schedule->rows())
    if (!r.deleted()) scheduled += r.get(yejung::YE);

  auto copied = [&] {
    auto rows = store::Table::open(copy)->rows();
    text::Decimal sum;
    bool added = false, deleted_shown = false;
    for (const auto& r : rows) {
      sum += r.get(yejung::YE);
      added = added || r.get(yejung::CODE) == last + 1;
      deleted_shown = deleted_shown || r.get(yejung::CODE) == gone || r.get(yejung::CODE) == 0;
    }
    return added && !deleted_shown && sum == scheduled;
  };
  EXPECT_TRUE(j.wait_until(copied, 4)) << "within the 2-second refresh, nothing pressed"
                                       << (j.screenshot("station-follows"), "; see station-follows.png");
  EXPECT_EQ(j.quit(), 0);
}

TEST(StationJourney, AMissingTableGivesTheErrorDialogAndTheDayGoesOn) {
  // A master, the ticket settings, a queue, the schedule (template and today's file) and the
  // folder of the export copies.
  const std::vector<std::vector<std::string>> cases = {{"MADBF/GOLJAE.DBF"},
                                                       {"MADBF/HOCHING.DBF"},
                                                       {"MADBF/CH_IP1.DBF"},
                                                       {"YEDBF/YEJUNG.DBF", "today"},
                                                       {"imsi/CHUL"}};
  for (const auto& missing : cases) {
    SCOPED_TRACE(missing.front());
    Journey j;
    for (const auto& m : missing) fs::remove_all(m == "today" ? today(j, "YEDBF", "YE") : j.station() / m);
    j.start("dispo", j.station());
    ASSERT_TRUE(j.wait_window("에러 발생", 15));
    int answered = 0;
    do {
      j.keys({"Return"});  // "예": on with the next step
      ++answered;
    } while (answered < 10 && j.wait_window("에러 발생", 3));
    ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
    EXPECT_TRUE(j.running());
    EXPECT_EQ(j.quit(), 0);
  }
}

TEST(StationJourney, NoToEscFeedsAPanelReplyByHand) {
  Journey j;
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
  j.keys({"Escape"});
  ASSERT_TRUE(j.wait_window("종료 확인"));
  j.keys({"Escape"});  // "아니오": the next key is a reply of a panel
  j.settle();
  j.keys({"7"});  // one it does not know: nothing changes
  j.settle();
  EXPECT_TRUE(j.running());
  EXPECT_EQ(j.quit(), 0);
}

TEST(StationJourney, AScheduleWithoutRowsWorks) {
  Journey j;
  model::open_day(j.station(), host::SystemClock().now().date, model::Role::station);
  store::Table::open(today(j, "YEDBF", "YE"), store::Mode::exclusive)->zap();  // every order gone
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
  j.keys({"Down", "Return", "Delete", "Tab"});  // keys on an empty grid change nothing
  EXPECT_TRUE(j.running());
  EXPECT_EQ(store::Table::open(today(j, "YEDBF", "YE"))->count(), 0u);
  EXPECT_EQ(j.quit(), 0);
}

}  // namespace
