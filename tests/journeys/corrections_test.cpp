// Tickets put right on the real station: a ticket issued off-line, then the correction list's
// keys on it (delete, restore, plant change, corrected issue left unprinted, reissue), and an
// arbitrary ticket printed from the main form's 임의발행.
#include <gtest/gtest.h>

#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

const char* const title = "레미콘 출하관리 시스템";

TEST(CorrectionsJourney, TheListsKeysOnATicketAndAnArbitraryTicketPrinted) {
  Journey j;
  std::string stamp = host::SystemClock().now().date.stamp();
  fs::path paper = j.station().parent_path().parent_path().parent_path() / "paper";
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window(title, 15));
  j.click(title, 27, 335);  // the first order's No cell
  j.keys({"Return"});       // into plant 1's queue, off-line
  j.type("6");
  j.keys({"Return", "Return"});
  j.type("5845");
  j.keys({"Return", "Return", "Return"});
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Return"});  // printed and out of the queue
  auto tickets = [&] { return store::Table::open(j.station() / "SODBF" / ("SO" + stamp + ".DBF")); };
  auto ticket = [&] { return tickets()->read(1); };
  auto order = [&] { return store::Table::open(j.station() / "YEDBF" / ("YE" + stamp + ".DBF"))->read(1); };
  ASSERT_TRUE(j.wait_until([&] { return tickets()->count() == 1; }));
  j.settle();

  j.click(title, 242, 652);  // 송장관리
  ASSERT_TRUE(j.wait_window("송장관리")) << (j.screenshot("corrections-list"), "corrections-list.png");
  j.settle();
  auto answered = [&](const std::string& key, const std::function<bool()>& done) {
    j.keys({key});
    if (!j.wait_window("아니오 예")) return false;
    j.keys({"Return"});  // "예"
    return j.wait_until(done);
  };
  EXPECT_TRUE(answered("Delete", [&] { return ticket().get(songjang::CHEK_CONT) == "삭제"; }));
  EXPECT_TRUE(
      j.wait_until([&] { return order().get(yejung::CH).is_zero() && order().get(yejung::NUGE) == 0; }));
  EXPECT_TRUE(answered("Insert", [&] { return ticket().get(songjang::CHEK) == 0; }));
  EXPECT_TRUE(j.wait_until([&] { return order().get(yejung::CH) == text::Decimal(6); }));
  EXPECT_TRUE(answered("F5", [&] { return ticket().get(songjang::BNO) == "2"; }));
  EXPECT_TRUE(answered("F4", [&] { return ticket().get(songjang::CHEK_CONT) == "수정"; }));
  j.settle();
  j.keys({"Escape"});  // the ticket form left unprinted: the ticket keeps its mark and its fields
  j.settle();
  EXPECT_EQ(ticket().get(songjang::LUBE), text::Decimal(6));
  EXPECT_TRUE(answered("F3", [&] { return fs::exists(paper / "SONG30-0001.pdf"); }))
      << (j.screenshot("corrections-reissue"), "corrections-reissue.png");
  EXPECT_EQ(ticket().get(songjang::CHEK_CONT), "재발");
  j.keys({"Escape"});
  j.settle();

  j.click(title, 304, 652);  // 임의발행: the ticket form on what the reissue left in the buffer
  ASSERT_TRUE(j.wait_window("송장관리"))
      << (j.screenshot("corrections-arbitrary"), "corrections-arbitrary.png");
  j.settle();
  j.click("송장관리", 365, 395);  // 송장 인쇄
  ASSERT_TRUE(j.wait_window("종료 확인")) << (j.screenshot("corrections-print"), "corrections-print.png");
  j.keys({"Return"});
  EXPECT_TRUE(j.wait_until([&] { return fs::exists(paper / "SONG30-0002.pdf"); }));
  EXPECT_EQ(tickets()->count(), 1u) << "an arbitrary ticket is printed and nothing else";
  j.keys({"Escape"});
  j.settle();
  EXPECT_EQ(j.quit(), 0);
}

}  // namespace
