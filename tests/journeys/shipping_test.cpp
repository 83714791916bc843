// Loads shipped on the real station, its ports worked by the test as the batching panels: the
// frames byte for byte, the replies when the test says, on-line and off-line, while the operator
// types, asks or picks, and with the line, the ports, the printer and the log failing.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/panel_line.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;
using journey::frame_of;
using journey::Journey;
using journey::PanelLine;
using testing::HasSubstr;
using testing::Not;
using text::Decimal;

namespace {

const char* const title = "레미콘 출하관리 시스템";

// Places on the main form, as the journey clicks them (the frame's title bar included).
constexpr int online_x[] = {40, 185}, online_y = 622;
int order_y(int n) { return 335 + 30 * (n - 1); }
int queue_y(int plant, int slot) { return (plant == 1 ? 52 : 199) + 21 * (slot - 1); }
constexpr int no_x = 36, truck_x = 598, time_x = 702;
constexpr int manual_x = 820, clearing_x = 951, list_y = 628;
constexpr int restore_x = 87, restore_y = 676;

class Shipping : public testing::Test {
 protected:
  Journey j;
  std::string stamp = host::SystemClock().now().date.stamp();
  fs::path plant = j.station().parent_path().parent_path().parent_path();

  std::unique_ptr<PanelLine> panel(int n) {
    return std::make_unique<PanelLine>(plant / "ports" / ("COM" + std::to_string(n)));
  }
  /// The station, with the plants given switched on-line.
  void start(std::initializer_list<int> online = {}) {
    j.start("dispo", j.station());
    ASSERT_TRUE(j.wait_window(title, 15));
    for (int p : online) j.click(title, online_x[p - 1], online_y);
  }
  /// A load already waiting in a queue when the station starts, complete but for what is given.
  void waiting(int plant_no, int slot, int code, const char* bcode, const char* m3, const char* truck) {
    auto q = store::Table::open(j.station() / "MADBF" / ("CH_IP" + std::to_string(plant_no) + ".DBF"));
    q->update(slot, [&](store::Row& r) {
      r[ch_ip::CODE] = code;
      r[ch_ip::SAHO] = "대기 " + std::to_string(code);
      r[ch_ip::BCODE] = bcode;
      r[ch_ip::LUBE] = Decimal::from_text(m3);
      r[ch_ip::S_LUBE] = Decimal::from_text(m3);
      r[ch_ip::CNO] = truck;
      r[ch_ip::BNO] = std::to_string(plant_no);
    });
  }
  std::unique_ptr<store::Table> tickets() {
    return store::Table::open(j.station() / "SODBF" / ("SO" + stamp + ".DBF"));
  }
  std::size_t ticket_count() { return tickets()->count(); }
  store::Row slot(int plant_no, int s) {
    return store::Table::open(j.station() / "MADBF" / ("CH_IP" + std::to_string(plant_no) + ".DBF"))->read(s);
  }
  store::Row order(int n) {
    return store::Table::open(j.station() / "YEDBF" / ("YE" + stamp + ".DBF"))->read(n);
  }
  fs::path pdf(const std::string& name) { return plant / "paper" / (name + ".pdf"); }
  /// True once the print job `name` has been written whole (its file is claimed before).
  bool printed(const std::string& name) {
    return j.wait_until([&] { return paper(name).find("납품서") != std::string::npos; }, 10);
  }
  std::string paper(const std::string& name) {
    std::string s = testing_support::run({"/usr/bin/pdftotext", "-layout", pdf(name).string(), "-"}).out;
    std::erase(s, ' ');
    return s;
  }
  /// The serial log's lines.
  std::vector<std::string> log() {
    std::ifstream in(j.station() / "SEDBF" / ("SE" + stamp + ".TXT"), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  static std::string hhmm() {
    auto now = host::SystemClock().now();
    return fmt::format("{:02}{:02}", now.hour(), now.minute());
  }
  /// Ticket numbers and the orders they charged, in file order.
  std::vector<std::pair<int, int>> booked() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : tickets()->rows()) out.emplace_back(r.get(songjang::CONO), r.get(songjang::CODE));
    return out;
  }
  /// Order 1 into plant 1's first free slot, completed by the keys: m³, truck, then the digit.
  void complete_order_one(const char* m3, const char* truck) {
    j.click(title, 27, order_y(1));
    j.keys({"Return"});  // into plant 1's queue; the keyboard goes to its m3
    j.type(m3);
    j.keys({"Return", "Return"});  // m3, then the printed volume proposed
    j.type(truck);
    j.keys({"Return", "Return", "Return"});  // truck looked up, driver, time
  }
};

TEST_F(Shipping, OnLineTheFramesGoOutByteForByteAndTheRepliesMakeTheTicket) {
  auto p1 = panel(1), p2 = panel(2);
  waiting(1, 2, 2, "1-002", "5.5", "1234");
  waiting(2, 1, 3, "2-015", "5.5", "87");
  start({1});
  j.click(title, 27, order_y(1));
  j.keys({"Return"});  // into plant 1's queue; the keyboard goes to its m3
  j.type("12");
  j.keys({"Return"});  // 12 m³ do not fit the frame: refused where typed, the m3 typed again
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NE(slot(1, 1).get(ch_ip::LUBE), Decimal(12));
  j.type("6");
  j.keys({"Return", "Return"});  // m3, then the printed volume proposed
  j.type("5845");
  j.keys({"Return", "Return"});  // the truck looked up, the driver
  j.type("0301");                // the loading time
  j.keys({"Return"});
  j.type("1");  // confirmed: the frame goes to the panel, then the print question
  std::string first = p1->frame();
  EXPECT_EQ(first.size(), 46u);
  std::string mix = order(1).get(yejung::BCODE);  // the sample's orders differ from day to day
  mix.erase(1, 1);                                // "1-005" goes as 1005
  EXPECT_EQ(first, frame_of(1, mix + "6005845", "10025501234"));
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Escape"});  // printed when the load is finished

  p1->say("B");
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10)) << (j.screenshot("online"), "online");
  store::Row ticket = tickets()->read(1);
  EXPECT_EQ(ticket.get(songjang::CNO), "5845");
  EXPECT_EQ(ticket.get(songjang::LUBE), Decimal(6));
  EXPECT_EQ(ticket.get(songjang::CONO), 1);
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(6));
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_FALSE(fs::exists(pdf("SONG10-0001"))) << "3-batch mode prints at the finish";

  std::this_thread::sleep_for(std::chrono::seconds(1));
  p1->say("N");
  EXPECT_EQ(p1->frame(), frame_of(1, "10025501234")) << "the queue moved up and the next load was sent";
  EXPECT_EQ(slot(1, 1).get(ch_ip::CODE), 2);
  std::string finished_at = hhmm();
  ASSERT_TRUE(printed("SONG10-0001"));
  std::string on_paper = paper("SONG10-0001");
  EXPECT_THAT(on_paper, HasSubstr(finished_at.substr(0, 2) + ":" + finished_at.substr(2)));
  EXPECT_THAT(on_paper, HasSubstr("5845"));
  EXPECT_EQ(tickets()->read(1).get(songjang::TIME), "0301") << "the books keep the slot's time";
  EXPECT_THAT(on_paper, Not(HasSubstr("03:01")));

  // Plant 2: its 49-byte frame by F12, its ticket printed at its first batch.
  j.click(title, online_x[1], online_y);
  j.click(title, 27, order_y(1));
  j.keys({"F12"});
  std::string second = p2->frame();
  EXPECT_EQ(second.size(), 49u);
  EXPECT_EQ(second, frame_of(2, "20155500087"));
  p2->say("b");
  ASSERT_TRUE(printed("SONG20-0001"));
  EXPECT_EQ(tickets()->read(2).get(songjang::BNO), "2");
  EXPECT_EQ(log().size(), 3u) << "each reply logged once";
}

TEST_F(Shipping, OffLineTheTicketIsIssuedAtOnceAndRecordedEvenWhenThePrinterFails) {
  auto p1 = panel(1), p2 = panel(2);
  start();
  complete_order_one("6", "5845");
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Return"});  // "송장을 인쇄 합니까?" yes: issued, printed and out of the queue
  ASSERT_TRUE(printed("SONG10-0001"));
  EXPECT_EQ(ticket_count(), 1u);
  EXPECT_TRUE(j.wait_until([&] { return slot(1, 1).get(ch_ip::CODE) == 0; }, 5)) << "out once printed";
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_TRUE(p1->quiet(0.5)) << "nothing goes to a panel that is off-line";

  fs::rename(plant / "paper", plant / "paper-away");
  std::ofstream(plant / "paper") << "not a folder";  // no print job can be made
  complete_order_one("5", "5845");
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_window("에러 발생")) << (j.screenshot("printer"), "printer");
  EXPECT_EQ(ticket_count(), 2u) << "on the disk before it is printed";
  EXPECT_EQ(order(1).get(yejung::NUGE), 2);
  j.keys({"Return"});  // go on
  auto copy = [&] { return store::Table::open(j.station() / "imsi/CHUL" / ("so" + stamp + ".dbf")); };
  EXPECT_TRUE(j.wait_until([&] { return copy()->count() == 2; }, 10)) << "the export copies follow";
  EXPECT_TRUE(j.wait_until([&] { return slot(1, 1).get(ch_ip::CODE) == 0; }, 5));
  EXPECT_TRUE(j.running());
}

TEST_F(Shipping, BothPanelsAnswerWhileTheOperatorTypesAsksAndPicks) {
  auto p1 = panel(1), p2 = panel(2);
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  waiting(1, 3, 3, "1-005", "6", "");
  waiting(2, 1, 4, "1-003", "6", "2001");
  waiting(2, 2, 5, "2-001", "6", "2002");
  waiting(2, 3, 6, "1-002", "6", "2003");
  start({1, 2});
  auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };

  // Typing a time for plant 1's third load while both panels batch and plant 1 finishes a load.
  j.click(title, time_x, queue_y(1, 3));
  j.type("09");
  p1->say("B");
  pause();
  p2->say("B");
  pause();
  p1->say("N");
  pause();
  j.type("30");
  j.keys({"Return"});
  EXPECT_EQ(p1->frame(), frame_of(1, "10026001002", "10056000000"));
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 2; }, 10));
  EXPECT_TRUE(j.wait_until([&] { return slot(1, 2).get(ch_ip::TIME) == "0930"; }, 5))
      << "the time follows its load up the queue";
  EXPECT_EQ(slot(1, 2).get(ch_ip::CODE), 3);

  // A question stands open: the replies wait and are handled, each once, when it closes.
  j.click(title, no_x, queue_y(2, 3));
  j.keys({"Delete"});
  ASSERT_TRUE(j.wait_window("아니오 예"));
  p1->say("B");
  pause();
  p2->say("N");
  pause();
  EXPECT_EQ(ticket_count(), 2u);
  j.keys({"Escape"});
  EXPECT_EQ(p2->frame(), frame_of(2, "20016002002", "10026002003"));
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 3; }, 10));

  // The truck picker stands open for plant 1's load behind: the replies go on meanwhile.
  j.click(title, truck_x, queue_y(1, 2));
  j.keys({"Return"});  // no truck typed: the picker
  ASSERT_TRUE(j.wait_window("차량관리"));
  p2->say("B");
  pause();
  p1->say("N");
  EXPECT_EQ(p1->frame(), frame_of(1, "10056000000"));
  EXPECT_TRUE(j.wait_until([&] { return ticket_count() == 4; }, 10)) << (j.screenshot("picker"), "picker");
  j.keys({"Return"});  // the first truck, onto the load whose cell opened the picker
  EXPECT_TRUE(j.wait_until([&] { return !slot(1, 1).get(ch_ip::CNO).empty(); }, 5));
  EXPECT_EQ(slot(1, 1).get(ch_ip::CODE), 3);

  EXPECT_EQ(booked(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {3, 2}, {4, 5}}))
      << "one ticket for each load that batched, numbered in turn";
  EXPECT_EQ(log().size(), 7u) << "seven replies, none lost or joined";
}

TEST_F(Shipping, TheListsIssueALoadOnceAndClearTheOneBeingBatched) {
  auto p1 = panel(1), p2 = panel(2);
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  start({1});
  auto choose = [&](int x, const char* question, const std::vector<std::string>& yes) {
    j.click(title, x, list_y);  // the list takes the keyboard on its entry "1" and opens
    j.keys({"Escape"});
    j.type("1");      // plant 1's slot 1 chosen
    j.keys({"Tab"});  // and left: it acts on it
    EXPECT_TRUE(j.wait_window(question));
    j.keys(yes);
  };

  choose(manual_x, "생산입력 자료 인쇄",
         {"Return"});  // issued now, printed, and the load stays for the panel
  EXPECT_EQ(p1->frame(), frame_of(1, "10016001001", "10026001002"));
  ASSERT_TRUE(printed("SONG10-0001"));
  j.click(title, manual_x, list_y);
  j.keys({"Escape"});
  j.type("1");
  j.keys({"Tab"});
  EXPECT_FALSE(j.wait_window("생산입력 자료 인쇄", 3))
      << "a load with its ticket is refused before the question";
  p1->say("B");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(ticket_count(), 1u) << "its batch issues nothing more";
  p1->say("N");
  EXPECT_EQ(p1->frame(), frame_of(1, "10026001002"));
  ASSERT_TRUE(printed("SONG10-0002")) << "its own ticket at the finish";
  EXPECT_THAT(paper("SONG10-0002"), HasSubstr("No.1"));

  p1->say("B");  // the next load is being batched: its slot is locked
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 2; }, 10));
  choose(clearing_x, "생산입력 자료 삭제", {"Tab", "Return"});  // "예" past the default: out, the lock ends
  EXPECT_EQ(p1->frame(), frame_of(1, ""));
  EXPECT_EQ(slot(1, 1).get(ch_ip::CODE), 0);
  EXPECT_EQ(ticket_count(), 2u) << "clearing touches no ticket";
}

TEST_F(Shipping, PlantInputOnAFullQueueLeavesTheLoadBeingBatchedAlone) {
  auto p1 = panel(1), p2 = panel(2);
  for (int s = 1; s <= 3; ++s) waiting(1, s, s, "1-001", "6", "1001");
  auto q = store::Table::open(j.station() / "MADBF" / "CH_IP1.DBF");
  q->update(1, [](store::Row& r) { r[ch_ip::CHK] = 1; });
  start({1});
  p1->say("B");  // slot 1 is being batched
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10));
  j.click(title, 27, order_y(1));
  j.keys({"F5"});  // no free slot among 1 to 3: refused
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  j.click(title, 27, order_y(2));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(slot(1, 1).get(ch_ip::CHK), 1) << (j.screenshot("full"), "slot 1's order was not entered again");
  EXPECT_FALSE(j.wait_window("아니오 예", 1));
}

TEST_F(Shipping, NoiseAMissingOrVanishingPortAndAnUnwritableLogLeaveTheStationShipping) {
  auto p1 = panel(1);  // no second panel: COM2 is missing
  waiting(1, 1, 1, "1-001", "6", "1001");
  fs::create_directories(j.station() / "SEDBF" / ("SE" + stamp + ".TXT"));  // the log cannot be written
  start({1});
  p1->say(
      "\x02"
      "80\x14"
      "0123 ACxyz"
      "\xff\xfe"
      "\x03");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(ticket_count(), 0u) << "noise is no reply";
  p1->say("B");
  EXPECT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10)) << "the ticket is recorded all the same";

  fs::remove(j.station() / "SEDBF" / ("SE" + stamp + ".TXT"));
  p1->hang_up();
  ASSERT_TRUE(j.wait_until([&] { return log().size() == 1; }, 5)) << "the log is written again";
  EXPECT_THAT(log()[0], HasSubstr("event 1(send) greater than 9 : 5 ->// //"));
  j.click(title, 27, order_y(1));
  j.keys({"F11"});  // a resend to the vanished port
  EXPECT_TRUE(j.wait_window("에러 발생"));
  j.keys({"Return"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(j.running());
}

TEST_F(Shipping, TheRestoreBoxKeepsTheKeyboardOnItsWayAlongTheArrows) {
  waiting(1, 1, 1, "1-001", "6", "1001");
  start();
  j.click(title, restore_x, restore_y);  // the deleted orders shown, and hidden again
  j.click(title, restore_x, restore_y);
  j.keys({"Down", "Right"});  // on to "지난일자보기", then into plant 1's confirm cell
  j.type("1");
  EXPECT_TRUE(j.wait_window("아니오 예")) << "the digit confirms the load and asks whether to print";
  j.keys({"Escape"});
}

}  // namespace

namespace {

constexpr int confirm_x = 738;

TEST_F(Shipping, AClickOnAConfirmCellAfterAnotherSlotWasClearedConfirmsTheSlotClicked) {
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  start();
  j.click(title, confirm_x, queue_y(1, 1));
  j.keys({"Delete"});  // slot 1 cleared in place; the keyboard goes to the schedule
  j.settle();
  j.click(title, confirm_x, queue_y(1, 2));
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예")) << (j.screenshot("cleared"), "the digit confirms slot 2");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10));
  EXPECT_EQ(tickets()->read(1).get(songjang::CODE), 2);
  EXPECT_EQ(tickets()->read(1).get(songjang::SAHO), order(2).get(yejung::SAHO));
  EXPECT_EQ(order(1).get(yejung::NUGE), 0) << "order 1 is not charged";
  EXPECT_EQ(order(2).get(yejung::NUGE), 1);
}

TEST_F(Shipping, TheLoadThatMovesIntoSlotOneIsConfirmedByAClickAndTheQueuesCopyFollows) {
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  start();
  j.click(title, confirm_x, queue_y(1, 1));
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Return"});  // issued, and slot 2's load moves up into slot 1
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1 && slot(1, 1).get(ch_ip::CODE) == 2; }, 10));
  auto copied = [&] {  // the queue's export copy: its occupied slots
    std::vector<int> codes;
    for (const auto& r : store::Table::open(j.station() / "imsi/CHUL/ch_ip1.dbf")->rows())
      codes.push_back(r.get(ch_ip::CODE));
    return codes;
  };
  // The copy is written just after the queue: wait for it, as a copy a step behind never comes.
  EXPECT_TRUE(j.wait_until([&] { return copied() == std::vector<int>{2}; }, 5))
      << "the copy follows the queue, not a step behind";
  j.settle();
  j.click(title, confirm_x, queue_y(1, 1));
  j.type("1");
  ASSERT_TRUE(j.wait_window("아니오 예", 5)) << (j.screenshot("moved-up"), "asked for the load now there");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 2; }, 10));
  EXPECT_EQ(tickets()->read(2).get(songjang::CODE), 2);
  EXPECT_TRUE(j.wait_until([&] { return copied().empty(); }, 5));
}

TEST_F(Shipping, TheConfirmCellThatKeptTheKeyboardWhileItsLoadLeftIsConfirmedByAClick) {
  auto p1 = panel(1);
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  start({1});
  j.click(title, confirm_x, queue_y(1, 1));
  j.type("1");
  EXPECT_EQ(p1->frame(), frame_of(1, "10016001001", "10026001002"));
  ASSERT_TRUE(j.wait_window("아니오 예"));
  j.keys({"Escape"});  // printed when the load is finished
  j.settle();
  j.click(title, confirm_x, queue_y(1, 1));  // the keyboard back into the cell, before the batch
  j.settle();
  p1->say("B");
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10));
  p1->say("N");  // slot 1's load leaves under the keyboard, slot 2's moves up
  EXPECT_EQ(p1->frame(), frame_of(1, "10026001002"));
  j.settle();
  j.click(title, confirm_x, queue_y(1, 1));
  j.type("1");
  EXPECT_EQ(p1->frame(), frame_of(1, "10026001002")) << (j.screenshot("left-under"), "the load there now");
  ASSERT_TRUE(j.wait_window("아니오 예", 5));
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 2; }, 10));
  EXPECT_EQ(tickets()->read(2).get(songjang::CODE), 2);
  EXPECT_EQ(order(2).get(yejung::NUGE), 1);
}

TEST_F(Shipping, TheListsPassedThroughActOnNothingAndTheDeleteQuestionDefaultsToNo) {
  waiting(1, 1, 1, "1-001", "6", "1001");
  start();
  j.click(title, manual_x, list_y);
  j.keys({"Escape", "Tab"});  // through "수동발행" to "입력삭제", nothing chosen
  EXPECT_FALSE(j.wait_window("생산입력 자료 인쇄", 2)) << "no issue asked";
  j.keys({"Tab"});
  EXPECT_FALSE(j.wait_window("생산입력 자료 삭제", 2)) << "no delete asked";
  j.click(title, clearing_x, list_y);
  j.keys({"Escape"});
  j.type("1");
  j.keys({"Tab"});
  ASSERT_TRUE(j.wait_window("생산입력 자료 삭제"));
  j.keys({"Return"});  // the default: "아니오"
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(slot(1, 1).get(ch_ip::CODE), 1) << "the load stays";
  EXPECT_EQ(ticket_count(), 0u);
}

TEST_F(Shipping, AStationKilledInTheMiddleOfALoadIssuesItNoSecondTicketWhenItComesBack) {
  auto p1 = panel(1);
  waiting(1, 1, 1, "1-001", "6", "1001");
  waiting(1, 2, 2, "1-002", "6", "1002");
  start({1});
  p1->say("B");
  ASSERT_TRUE(j.wait_until([&] { return ticket_count() == 1; }, 10));
  j.kill();
  start({1});
  p1->say("B");  // the same load's next batch
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(ticket_count(), 1u) << (j.screenshot("restarted"), "no second ticket");
  EXPECT_EQ(order(1).get(yejung::NUGE), 1) << "charged once";
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(6));
  p1->say("N");
  EXPECT_EQ(p1->frame(), frame_of(1, "10026001002"));
  p1->say("B");  // the next load has no ticket yet
  EXPECT_TRUE(j.wait_until([&] { return ticket_count() == 2; }, 10));
  EXPECT_EQ(tickets()->read(2).get(songjang::CODE), 2);
}

}  // namespace
