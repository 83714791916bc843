// The phone book started alone, as rkuvo --telbook, on a real display.
#include <gtest/gtest.h>

#include "platform/store/table.h"
#include "tests/journeys/journey.h"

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

TEST(TelbookJourney, AnyOtherFlagIsRefused) {
  Journey j(false);
  j.start("rkuvo", j.office(), {"--phonebook"});
  EXPECT_EQ(j.wait_exit(), 2);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
