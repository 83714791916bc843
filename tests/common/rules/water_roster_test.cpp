// The water-truck roster: registering a truck once per driver, the finds of the two search
// boxes in their orders, and deleted rows staying out of sight.
#include "common/rules/water_roster.h"

#include <gtest/gtest.h>

#include "common/model/wator.h"
#include "platform/store/table.h"
#include "tests/support/temp_dir.h"

using text::Date;

namespace {

// Registers three trucks and checks what the roster then accepts and finds. The rows go in through
// register_truck itself, so record 1 is 3412, record 2 is 1204 and record 3 is 5612, and the tests
// rely on those numbers. Searches return an optional record number, which truck_at turns into a
// truck number for comparing.
class WaterRoster : public testing::Test {
 protected:
  testing_support::TempDir dir;
  store::Workspace ws;
  store::Cursor* roster = nullptr;
  Date day{2026, 3, 10};

  void SetUp() override {
    ASSERT_TRUE(store::Table::create(dir / "WA.DBF", wator::fields()));
    roster = &ws.open(19, dir / "WA.DBF", "CHUL_WATOR");
    for (auto [cno, name] : {std::pair{"3412", "박민수"}, {"1204", "김철수"}, {"5612", "이영희"}})
      ASSERT_TRUE(common::register_truck(*roster, {cno, name}, day));
  }
  // An empty result becomes "none", so a search that finds nothing is compared like the others.
  std::string truck_at(std::optional<store::RecNo> at) {
    return at ? roster->table().read(*at).get(wator::CNO) : "none";
  }
};

TEST_F(WaterRoster, ATruckIsRegisteredOncePerDriverAndCarriesItsDay) {
  // Truck and driver together decide: 1204 with its present driver is refused, 1204 with another
  // driver is added as a fourth row.
  EXPECT_FALSE(common::register_truck(*roster, common::roster_truck("1204 김철수"), day));
  EXPECT_TRUE(common::register_truck(*roster, common::roster_truck("1204 최영수"), day));
  auto rows = roster->rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.back().get(wator::CNO), "1204");
  EXPECT_EQ(rows.back().get(wator::NAME), "최영수");
  EXPECT_EQ(rows.back().get(wator::DATE), day);
  EXPECT_EQ(common::roster_truck("").cno, "");  // the picker left with Esc
}

TEST_F(WaterRoster, TheSearchBoxesFindInTheirOrders) {
  struct Case {
    const char* typed;
    bool by_driver;
    const char* truck;
  };
  // Typing "12" must give 3412, not 1204, so the start of the number does not decide. An empty box
  // gives the first row of the order in use, which is 1204 both by truck and by driver.
  for (const Case& c : {Case{"12", false, "3412"}, Case{"", false, "1204"}, Case{"9", false, "none"},
                        Case{"이", true, "5612"}, Case{"", true, "1204"}}) {
    SCOPED_TRACE(c.typed);
    auto at = c.by_driver ? common::find_driver(*roster, c.typed) : common::find_truck(*roster, c.typed);
    EXPECT_EQ(truck_at(at), c.truck);
  }
}

TEST_F(WaterRoster, ADeletedRowIsNoLongerFoundOrRegisteredAgainst) {
  roster->table().set_deleted(2, true);  // 1204 김철수
  EXPECT_EQ(truck_at(common::find_truck(*roster, "")), "3412");
  EXPECT_TRUE(common::register_truck(*roster, {"1204", "김철수"}, day));
  // The count includes the deleted row: three from the setup and the one registered anew, with the
  // old record not reused.
  EXPECT_EQ(roster->table().count(), 4u);
}

}  // namespace
