// Loads put on and taken off their orders, and the orders found by number.
#include "common/rules/ledger.h"

#include <gtest/gtest.h>

#include "common/model/yejung.h"
#include "tests/support/temp_dir.h"

using text::Decimal;

// Each load changes the count of loads, the sum shipped and the remainder of its order together,
// and taking one off reverses all three. Truck and time are not reversed.
TEST(Ledger, ALoadTakenOffItsOrderLeavesItAsBeforeSaveItsLastLoad) {
  testing_support::TempDir dir;
  store::Workspace ws;
  ASSERT_TRUE(store::Table::create(dir / "YE.DBF", yejung::fields()));
  auto& schedule = ws.open(10, dir / "YE.DBF", "CHUL_YEJUNG");
  for (int code : {4, 7, 7})
    schedule.append([&](store::Row& r) {
      r[yejung::CODE] = code;
      r[yejung::YE] = Decimal(10);
    });
  // Records 2 and 3 share number 7, so the answer depends on whether the deleted one is seen.
  schedule.table().set_deleted(2, true);
  EXPECT_EQ(common::find_order(schedule, 7), 3u);  // the deleted order is not seen
  ws.hide_deleted = false;
  EXPECT_EQ(common::find_order(schedule, 7), 2u);
  EXPECT_EQ(common::find_order(schedule, 9), std::nullopt);

  auto on = common::put_on(schedule.table(), 3, Decimal(6), "1405", "1204");
  EXPECT_EQ(on.previous_truck, "");
  on = common::put_on(schedule.table(), 3, Decimal(6), "1430", "5678");
  EXPECT_EQ(on.previous_truck, "1204");
  // Two loads of 6 on an order of 10 leave -2: going over the order is recorded, not refused.
  EXPECT_EQ(on.order.get(yejung::JAN), Decimal(-2));
  store::Row off = common::take_off(schedule.table(), 3, Decimal(6)).order;
  EXPECT_EQ(off.get(yejung::NUGE), 1);
  EXPECT_EQ(off.get(yejung::CH), Decimal(6));
  EXPECT_EQ(off.get(yejung::JAN), Decimal(4));
  // The truck and time of the second load stay although that load was taken off.
  EXPECT_EQ(off.get(yejung::F_CARNO), "5678");
  EXPECT_EQ(schedule.table().read(3).get(yejung::F_TIME), "1430");
}
