// A load shipped on the real station against the stand-in panels: the order into the queue, the
// load completed and confirmed on-line, the frame to the panel, its batches and finish, the
// ticket recorded and printed.
#include <gtest/gtest.h>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

const char* const title = "레미콘 출하관리 시스템";

TEST(ShippingJourney, ALoadOnLineFromOrderToPrintedTicket) {
  Journey j;
  std::string stamp = host::SystemClock().now().date.stamp();
  fs::path plant = j.station().parent_path().parent_path().parent_path();
  j.start("panel-sim", plant, {plant.string(), "--fast"});
  ASSERT_TRUE(j.wait_until([&] { return fs::exists(plant / "ports/COM1"); }));
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window(title, 15));
  j.click(title, 40, 622);  // plant 1 "판넬연결"
  j.click(title, 27, 335);  // the first order's No cell
  j.keys({"Return"});       // into plant 1's queue; the keyboard goes to its m3
  j.type("6");
  j.keys({"Return", "Return"});  // m3, then the printed volume proposed
  j.type("5845");
  j.keys({"Return", "Return", "Return"});  // truck looked up, driver, time
  j.type("1");                             // confirmed: the frame goes to the panel
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Escape"});  // print at the finish instead
  auto tickets = [&] { return store::Table::open(j.station() / "SODBF" / ("SO" + stamp + ".DBF")); };
  ASSERT_TRUE(j.wait_until([&] { return tickets()->count() == 1; }, 15))
      << (j.screenshot("shipping"), "shipping.png");
  store::Row ticket = tickets()->read(1);
  EXPECT_EQ(ticket.get(songjang::CNO), "5845");
  EXPECT_EQ(ticket.get(songjang::LUBE), text::Decimal(6));
  EXPECT_EQ(ticket.get(songjang::CONO), 1);
  auto queue = [&] { return store::Table::open(j.station() / "MADBF/CH_IP1.DBF"); };
  EXPECT_TRUE(j.wait_until([&] { return queue()->read(1).get(ch_ip::CODE) == 0; }, 15))
      << "N moved the queue up";
  EXPECT_TRUE(j.wait_until([&] { return fs::exists(plant / "paper/SONG10-0001.pdf"); }, 15))
      << "printed at the finish";
  auto schedule = store::Table::open(j.station() / "YEDBF" / ("YE" + stamp + ".DBF"));
  EXPECT_EQ(schedule->read(1).get(yejung::CH), text::Decimal(6));
  EXPECT_EQ(schedule->read(1).get(yejung::NUGE), 1);
  EXPECT_TRUE(fs::exists(j.station() / "SEDBF" / ("SE" + stamp + ".TXT")));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
