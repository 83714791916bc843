// The phone book started alone, as rkuvo --telbook, on a real display.
#include <gtest/gtest.h>

#include "phonebook/rules/tables.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"
#include "tests/phonebook/stand_in_modem.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

TEST(TelbookJourney, StartsAloneWithoutTheShareAndQuits) {
  Journey j;
  fs::remove_all(j.office() / "../../../network");  // the station's share is not needed
  j.start("rkuvo", j.office(), {"--telbook"});
  ASSERT_TRUE(j.wait_window("전화번호부", 15));
  j.screenshot("telbook-start");
  j.keys({"alt+x"});
  EXPECT_EQ(j.wait_exit(), 0);
  EXPECT_EQ(store::Table::open(j.office() / "zqpphone.dbf")->count(), 8u) << "the sample's contacts";
}

TEST(TelbookJourney, ACallGoesOutOnTheSitesPortAndIsLogged) {
  Journey j;
  StandInModem modem;  // silent: the call is taken as placed
  fs::path port = j.office() / "../../../ports/office-COM1";
  fs::create_directories(port.parent_path());
  fs::create_symlink(modem.device(), port);
  j.start("rkuvo", j.office(), {"--telbook"});
  ASSERT_TRUE(j.wait_window("전화번호부", 15));
  j.click("전화번호부", 781, 636);  // "전  화" for the first contact, 강민호
  ASSERT_TRUE(modem.wait_commands(3, std::chrono::seconds(5)));
  EXPECT_EQ(modem.commands()[2], "ATDT031-555-2101\r");
  j.screenshot("telbook-dialling");
  auto logged = [&] { return store::Table::open(j.office() / "tables/qmxrec.dbf")->count() == 1; };
  EXPECT_FALSE(logged());
  // Keys are taken and ignored while the modem is waited for; once the notice shows, one ends it
  // and the call is confirmed.
  ASSERT_TRUE(j.wait_until(
      [&] {
        j.keys({"Return"});
        return logged();
      },
      15));
  auto call = store::Table::open(j.office() / "tables/qmxrec.dbf")->read(1);
  EXPECT_EQ(call.get(phonebook::qmxrec::NAME), "강민호");
  EXPECT_EQ(call.get(phonebook::qmxrec::OTHERTEL), "031-555-2101");
  j.keys({"alt+x"});
  EXPECT_EQ(j.wait_exit(), 0);
}

TEST(TelbookJourney, ANumberTypedPastTheLastContactGoesIntoNoContact) {
  Journey j;
  auto numbers = [&] {
    auto t = store::Table::open(j.office() / "zqpphone.dbf");
    std::vector<std::string> tel;
    for (store::RecNo n = 1; n <= t->count(); ++n) tel.push_back(t->read(n).get(phonebook::zqpphone::TEL));
    return tel;
  };
  auto before = numbers();
  j.start("rkuvo", j.office(), {"--telbook"});
  ASSERT_TRUE(j.wait_window("전화번호부", 15));
  j.click("전화번호부", 516, 682);  // "ㅎ": no name sorts at or after 하, so no contact is current
  j.click("전화번호부", 774, 128);  // "전화"
  j.type("099-999-9999");
  j.click("전화번호부", 60, 106);  // the first contact of the grid
  j.click("전화번호부", 774, 128);
  j.keys({"Tab"});
  EXPECT_EQ(numbers(), before);
  j.keys({"alt+x"});
  EXPECT_EQ(j.wait_exit(), 0);
}

TEST(TelbookJourney, AnyOtherFlagIsRefused) {
  Journey j(false);
  j.start("rkuvo", j.office(), {"--phonebook"});
  EXPECT_EQ(j.wait_exit(), 2);
}

}  // namespace
