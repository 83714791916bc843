// The office beside a running station on one plant, on a real display: both on a new day, an
// order entered at the office landing in the station's schedule, a truck's tickets opened from the
// trucks list, and the end that unmaps.
#include <gtest/gtest.h>

#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/host/paths.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

const char* const office_title = "레미콘 출하현황 시스템";
const char* const station_title = "레미콘 출하관리 시스템";

fs::path today(const Journey& j, const char* folder, const char* prefix) {
  return j.station() / folder / (std::string(prefix) + host::SystemClock().now().date.stamp() + ".DBF");
}

TEST(OfficeJourney, BothStartingOnANewDayMakeOneSetAndTheOfficesOrderReachesTheStation) {
  Journey j;
  fs::remove(today(j, "YEDBF", "YE"));
  fs::remove(today(j, "SODBF", "SO"));
  int station = j.start("dispo", j.station());
  int office = j.start("rkuvo", j.office());
  ASSERT_TRUE(j.wait_window(station_title, 15));
  ASSERT_TRUE(j.wait_window(office_title, 15));
  auto schedule = [&] { return store::Table::open(today(j, "YEDBF", "YE")); };
  ASSERT_EQ(schedule()->count(), 1u) << "one schedule with one blank order, whoever came first";
  EXPECT_EQ(store::Table::open(today(j, "SODBF", "SO"))->count(), 0u);

  j.click(office_title, 500, 620, 2);  // below the rows: a new order, into the station's file
  ASSERT_TRUE(j.wait_until([&] { return schedule()->count() == 2; }))
      << (j.screenshot("office-new-order"), "see office-new-order.png");
  ASSERT_TRUE(j.wait_window("거래처관리"));  // the new order's customer picker, on the office's screen
  j.keys({"Return", "Return"});
  ASSERT_TRUE(j.wait_until([&] { return !schedule()->read(2).get(yejung::SCODE).empty(); }))
      << (j.screenshot("office-customer"), "see office-customer.png");
  EXPECT_EQ(schedule()->read(2).get(yejung::CODE), 2);

  j.activate(office_title);
  j.keys({"Escape"});
  ASSERT_TRUE(j.wait_window("종료 확인"));
  j.keys({"Return"});
  EXPECT_EQ(j.wait_exit(10, office), 0);
  EXPECT_FALSE(host::Drives(host::Site::read(j.office())).mapped('G')) << "the mapping it made is gone";
  EXPECT_TRUE(j.running(station));
}

TEST(OfficeJourney, ARightClickOnATruckOpensItsTicketsAndEscClosesThem) {
  Journey j;
  fs::path tickets = today(j, "SODBF", "SO");
  fs::remove(tickets);
  ASSERT_TRUE(store::Table::create(tickets, songjang::fields()));
  store::Table::open(tickets)->append([](store::Row& r) {
    r[songjang::CNO] = std::string("4866");
    r[songjang::NAME] = std::string("박광수");
    r[songjang::TIME] = std::string("0720");
    r[songjang::LUBE] = text::Decimal(6);
    r[songjang::SAHO] = std::string("솔빛콘크리트");
  });
  int office = j.start("rkuvo", j.office());
  ASSERT_TRUE(j.wait_window(office_title, 15));
  j.settle();
  j.click(office_title, 781, 82, 1, 3);  // the first truck's number in the trucks list
  ASSERT_TRUE(j.wait_window("차량관리")) << (j.screenshot("office-truck-view"), "see office-truck-view.png");
  j.keys({"Escape"});
  j.settle();
  j.activate(office_title);
  j.keys({"Escape"});
  ASSERT_TRUE(j.wait_window("종료 확인"));
  j.keys({"Return"});
  EXPECT_EQ(j.wait_exit(10, office), 0) << "the view closed, so the office could end";
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
