// The office beside a running station on one plant, on a real display: both on a new day, an
// order entered at the office landing in the station's schedule, a truck's tickets opened from the
// trucks list, the end that unmaps, and tomorrow's order entered at the office and shipped by the
// station the next day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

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
  ASSERT_TRUE(j.wait_shown(station_title, 15));  // two programs: one of them has the keyboard
  ASSERT_TRUE(j.wait_shown(office_title, 15));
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
  EXPECT_EQ(j.quit(office), 0);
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
  EXPECT_EQ(j.quit(office), 0) << "the view closed, so the office could end";
}

TEST(OfficeJourney, TomorrowsOrderEnteredAtTheOfficeIsShippedByTheStationTomorrow) {
  Journey j;
  text::Date tomorrow = host::SystemClock().now().date.plus_days(1);
  auto day_file = [&](const char* folder, const char* prefix) {
    return j.station() / folder / (std::string(prefix) + tomorrow.stamp() + ".DBF");
  };
  int office = j.start("rkuvo", j.office());
  ASSERT_TRUE(j.wait_window(office_title, 15));
  j.settle();
  j.click(office_title, 686, 346);     // 익일예정
  j.click(office_title, 500, 620, 2);  // below the rows: tomorrow's first order
  ASSERT_TRUE(j.wait_window("거래처관리")) << (j.screenshot("office-tomorrow"), "see office-tomorrow.png");
  j.keys({"Return", "Return"});
  auto schedule = [&] { return store::Table::open(day_file("YEDBF", "YE")); };
  ASSERT_TRUE(j.wait_until([&] {
    return schedule()->count() == 1 && !schedule()->read(1).get(yejung::SCODE).empty();
  })) << (j.screenshot("office-tomorrow-customer"), "see office-tomorrow-customer.png");
  std::string customer = schedule()->read(1).get(yejung::SCODE);
  j.settle();                       // the picker gone, the keyboard back in the grid
  j.click(office_title, 664, 399);  // its 예정량
  j.type("12");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return schedule()->read(1).get(yejung::YE) == text::Decimal(12); }))
      << (j.screenshot("office-tomorrow-volume"), "see office-tomorrow-volume.png");
  j.activate(office_title);
  ASSERT_EQ(j.quit(office), 0);

  // The next day at the station: the panels answer, and the office's order is the first one.
  fs::path plant = j.station().parent_path().parent_path().parent_path();
  j.start("panel-sim", plant, {plant.string(), "--fast"});
  ASSERT_TRUE(j.wait_until([&] { return fs::exists(plant / "ports/COM1"); }));
  ::setenv("KESTAL_TODAY", tomorrow.text().c_str(), 1);
  j.start("dispo", j.station());
  ::unsetenv("KESTAL_TODAY");
  ASSERT_TRUE(j.wait_window(station_title, 15));
  EXPECT_EQ(schedule()->count(), 1u) << "the office's file is taken as it is";
  j.click(station_title, 40, 622);  // plant 1 "판넬연결"
  j.click(station_title, 27, 335);  // the order's No cell
  j.keys({"Return"});
  j.type("6");
  j.keys({"Return", "Return"});
  j.type("5845");
  j.keys({"Return", "Return", "Return"});
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예")) << (j.screenshot("station-tomorrow"), "see station-tomorrow.png");
  j.keys({"Escape"});
  auto tickets = [&] { return store::Table::open(day_file("SODBF", "SO")); };
  ASSERT_TRUE(j.wait_until([&] { return tickets()->count() == 1; }, 15))
      << (j.screenshot("station-tomorrow-ticket"), "see station-tomorrow-ticket.png");
  EXPECT_EQ(tickets()->read(1).get(songjang::SCODE), customer);
  EXPECT_EQ(schedule()->read(1).get(yejung::CH), text::Decimal(6));
  EXPECT_EQ(schedule()->read(1).get(yejung::NUGE), 1);
}

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// "예" to every error dialog; how many there were.
int answer_errors(Journey& j) {
  int answered = 0;
  while (j.wait_window("에러 발생", 4)) {
    j.keys({"Return"});
    ++answered;
  }
  return answered;
}

TEST(OfficeJourney, ADayThatCannotBeOpenedAtTheStartIsToldAndTheOfficeGoesOn) {
  struct Case {
    const char* what;
    std::function<void(Journey&)> damage;
    bool share_missing = false;
  };
  const Case cases[] = {
      {"today's ticket file damaged on the share",
       [](Journey& j) {
         fs::path file = today(j, "SODBF", "SO");
         fs::copy_file(j.station() / "SODBF/SONGJANG.DBF", file, fs::copy_options::overwrite_existing);
         std::string b = bytes(file);
         b[4] = 100;  // a hundred records in a file that holds none
         std::ofstream(file, std::ios::binary) << b;
       }},
      {"no ticket template to make today's file from",
       [](Journey& j) {
         fs::remove(today(j, "SODBF", "SO"));
         fs::remove(j.station() / "SODBF/SONGJANG.DBF");
       }},
      {"the share gone, and no station tables on the local drive", [](Journey&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journey j;
    c.damage(j);
    fs::path damaged = today(j, "SODBF", "SO");
    std::string before = fs::exists(damaged) ? bytes(damaged) : "";
    if (c.share_missing) fs::remove(j.station().parent_path().parent_path().parent_path() / "network/출하/C");
    int office = j.start("rkuvo", j.office());
    if (c.share_missing) {
      ASSERT_TRUE(j.wait_window("출하실 연결 확인", 15));
      j.keys({"Tab", "space"});  // 무시: the data already on this PC
      ASSERT_TRUE(j.wait_window("자세히 확인"));
      j.keys({"Return"});
    }
    EXPECT_GE(answer_errors(j), 1);
    ASSERT_TRUE(j.wait_window(office_title, 15))
        << (j.screenshot("office-start-damage"), "office-start-damage.png");
    j.settle();
    EXPECT_TRUE(j.running(office)) << "the status screen stays";
    if (!before.empty()) {
      EXPECT_EQ(bytes(damaged), before) << "the damaged file is left as it was";
    }
    EXPECT_EQ(j.quit(office), 0);
  }
}

}  // namespace
