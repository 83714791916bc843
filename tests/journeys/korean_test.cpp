// Korean typed as a clerk types it: X key events composed into syllables by a real Hangul input
// method (fcitx5 and ibus, each started by the test), committed by every way a clerk leaves a
// field, and read back from the tables. Nothing but the field typed into may change.
#include <gtest/gtest.h>

#include <map>

#include "phonebook/rules/tables.h"
#include "platform/host/clock.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"
#include "tests/support/input_method.h"

namespace fs = std::filesystem;
using journey::Journey;
using testing_support::InputMethod;

namespace {

/// Every field of every record as text, memos left out.
using Snapshot = std::vector<std::map<std::string, std::string>>;

Snapshot snapshot(const fs::path& table) {
  auto t = store::Table::open(table);
  Snapshot rows;
  for (store::RecNo n = 1; n <= t->count(); ++n) {
    auto r = t->read(n);
    auto& fields = rows.emplace_back();
    for (int c = 0; c < static_cast<int>(r.schema().fields().size()); ++c)
      if (r.schema().fields()[c].type != store::Type::memo) fields[r.schema().fields()[c].name] = r.text(c);
  }
  return rows;
}

class KoreanTyping : public testing::TestWithParam<InputMethod::Kind> {
 protected:
  InputMethod im{GetParam()};
  Journey j;

  /// Dubeolsik keys by their X names: "gksqlc" is 한빛.
  void hangul(const std::string& keys) {
    for (char k : keys) j.keys({std::string(1, k)});
  }

  /// Starts the station and waits until it has opened the day and put its cursor where it starts.
  void start_station() {
    j.start("dispo", j.station());
    ASSERT_TRUE(j.wait_window("레미콘 출하관리 시스템", 15));
    ASSERT_TRUE(im.wait_client());
    ASSERT_TRUE(j.wait_until([&] {
      return fs::exists(j.station() / "imsi/CHUL" / ("ye" + host::SystemClock().now().date.stamp() + ".dbf"));
    }));
    j.settle();
  }
};

// The phone book's window: its boxes and buttons where the form lays them out at 1020 × 715.
constexpr int name_box[] = {595, 102}, company_box[] = {874, 102}, tel_box[] = {774, 128},
              address_box[] = {731, 232}, grid_name[] = {60, 129}, grid_company[] = {282, 129},
              first_letter[] = {34, 682}, zip_box[] = {599, 206};

TEST_P(KoreanTyping, InThePhoneBooksBoxesAndGrid) {
  ASSERT_TRUE(im.ready());
  fs::path contacts = j.office() / "zqpphone.dbf";
  Snapshot expected = snapshot(contacts);
  j.start("rkuvo", j.office(), {"--telbook"});
  ASSERT_TRUE(j.wait_window("전화번호부", 15));
  ASSERT_TRUE(im.wait_client());
  auto click = [&](const int(&at)[2]) { j.click("전화번호부", at[0], at[1]); };

  // The first contact's name, left by a click on another box: the syllable composed when the
  // click came is the name's, and the telephone box keeps its number.
  click(name_box);
  hangul("gksqlc");
  click(tel_box);
  expected[0]["NAME"] = "한빛";
  // Its address, left by Tab.
  click(address_box);
  hangul("rlarltk");
  j.keys({"Tab"});
  expected[0]["ADDRESS"] = "김기사";
  EXPECT_TRUE(j.wait_until([&] { return snapshot(contacts) == expected; }, 3));

  // A grid cell of the second contact, stored by Enter; then its name box, left by a click on a
  // button: "ㄱ" puts the contacts in name order and makes the first one, now this one, current.
  click(grid_company);
  hangul("qlc");
  j.keys({"Return"});
  expected[1]["COMPANY"] = "빛";
  click(grid_name);
  click(name_box);
  hangul("rlarltk");
  click(first_letter);
  expected[1]["NAME"] = "김기사";
  EXPECT_TRUE(j.wait_until([&] { return snapshot(contacts) == expected; }, 3));

  // Its company, left by Esc (which also turns ibus's Hangul off) and then a click elsewhere.
  click(company_box);
  hangul("gksthf");
  j.keys({"Escape"});
  click(tel_box);
  expected[1]["COMPANY"] = "한솔";
  EXPECT_TRUE(j.wait_until([&] { return snapshot(contacts) == expected; }, 3));
  j.screenshot(std::string("korean-phonebook-") +
               (GetParam() == InputMethod::Kind::fcitx5 ? "fcitx5" : "ibus"));
  Snapshot stored = snapshot(contacts);
  for (std::size_t n = 0; n < expected.size() && n < stored.size(); ++n)
    EXPECT_EQ(stored[n], expected[n]) << "contact " << n + 1;
  j.keys({"alt+x"});
  EXPECT_EQ(j.wait_exit(), 0);
}

// The station's main form: the shipper box, the classification box beside it, the first order's
// truck remark ("차량현황") and its number cell.
constexpr int shipper_box[] = {597, 581}, class_box[] = {722, 581}, first_remark[] = {957, 335},
              first_order[] = {27, 335};

TEST_P(KoreanTyping, AtTheStationsBoxGridAndPicker) {
  ASSERT_TRUE(im.ready());
  fs::path settings = j.station() / "MADBF/HOCHING.DBF";
  fs::path schedule = j.station() / "YEDBF" / ("YE" + host::SystemClock().now().date.stamp() + ".DBF");
  Snapshot expected_settings = snapshot(settings), expected_schedule = snapshot(schedule);
  ASSERT_NO_FATAL_FAILURE(start_station());
  auto click = [&](const int(&at)[2]) { j.click("레미콘 출하관리 시스템", at[0], at[1]); };

  // The shipper printed on tickets, left by a click on the classification, which keeps "보통".
  click(shipper_box);
  hangul("rlarltk");
  click(class_box);
  expected_settings[0]["출하자"] = "김기사";
  // The first order's truck remark, stored by Tab.
  click(first_remark);
  hangul("gksqlc");
  j.keys({"Tab"});
  expected_schedule[0]["REMK"] = "한빛";
  EXPECT_TRUE(j.wait_until([&] { return snapshot(settings) == expected_settings; }, 3));
  EXPECT_TRUE(j.wait_until([&] { return snapshot(schedule) == expected_schedule; }, 3));
  EXPECT_EQ(snapshot(settings), expected_settings);
  EXPECT_EQ(snapshot(schedule), expected_schedule);

  // A new order, and the customer picker's name search: 한솔 finds the one customer it begins.
  click(first_order);
  j.keys({"Insert"});
  ASSERT_TRUE(j.wait_window("거래처관리"));
  hangul("gksthf");
  j.keys({"Return", "Return"});
  std::size_t added = expected_schedule.size();
  ASSERT_TRUE(j.wait_until([&] {
    auto rows = snapshot(schedule);
    return rows.size() > added && !rows[added]["SCODE"].empty();
  })) << (j.screenshot("korean-picker"), "see korean-picker.png");
  EXPECT_EQ(snapshot(schedule)[added]["SCODE"], "200003");

  // Another new order, and Esc while a syllable composes in the picker's name search: the
  // syllable goes into the search box and no further, and the picker closes choosing nothing.
  fs::path customers = j.station() / "MADBF/GER.DBF";
  Snapshot expected_customers = snapshot(customers);
  expected_schedule = snapshot(schedule);
  click(first_order);
  j.keys({"Insert"});
  ASSERT_TRUE(j.wait_window("거래처관리"));
  hangul("gks");
  j.keys({"Escape"});
  EXPECT_TRUE(j.wait_until([&] { return !j.wait_shown("거래처관리", 0); }, 5))
      << (j.screenshot("korean-picker-esc"), "Esc closes the picker");
  j.settle();
  Snapshot after = snapshot(schedule);
  ASSERT_EQ(after.size(), expected_schedule.size() + 1) << "the new order's row";
  EXPECT_EQ(std::vector(after.begin(), after.end() - 1), expected_schedule);
  EXPECT_EQ(after.back()["SCODE"], "");
  EXPECT_EQ(after.back()["SAHO"], "");
  EXPECT_EQ(snapshot(customers), expected_customers);
  j.screenshot(std::string("korean-station-") +
               (GetParam() == InputMethod::Kind::fcitx5 ? "fcitx5" : "ibus"));
}

// The water-truck roster's driver cell has a mask: each syllable committed goes in through it, and
// the one begun after it must survive (김 committed as ㅊ begins 철, 철 as ㅅ begins 수).
constexpr int roster_button[] = {440, 652}, roster_add[] = {175, 500};

TEST_P(KoreanTyping, AMaskedCellKeepsEverySyllableOfAWord) {
  ASSERT_TRUE(im.ready());
  fs::path roster = j.station() / "WADBF" / ("WA" + host::SystemClock().now().date.stamp() + ".DBF");
  ASSERT_NO_FATAL_FAILURE(start_station());
  j.click("레미콘 출하관리 시스템", roster_button[0], roster_button[1]);
  ASSERT_TRUE(j.wait_window("물차 확인 및 입력")) << (j.screenshot("korean-roster"), "see korean-roster.png");
  j.click("물차 확인 및 입력", roster_add[0], roster_add[1]);
  j.type("5678");
  j.keys({"Tab"});
  hangul("rlacjftn");
  j.keys({"Tab"});
  auto driver = [&] {
    Snapshot rows = snapshot(roster);
    return rows.empty() ? std::string() : rows.back()["NAME"];
  };
  EXPECT_TRUE(j.wait_until([&] { return driver() == "김철수"; }, 3));
  EXPECT_EQ(driver(), "김철수");
}

// fcitx5 turns Hangul on when a program asks; ibus takes no such request (the README says so).
TEST(Fcitx5KoreanBoxes, TurnHangulOnWhereTheFieldIsKorean) {
  InputMethod im(InputMethod::Kind::fcitx5, false);
  ASSERT_TRUE(im.ready());
  Journey j;
  j.start("rkuvo", j.office(), {"--telbook"});
  ASSERT_TRUE(j.wait_window("전화번호부", 15));
  ASSERT_TRUE(im.wait_client());
  j.click("전화번호부", zip_box[0], zip_box[1]);
  j.type("gks");
  j.click("전화번호부", name_box[0], name_box[1]);
  for (const char* key : {"g", "k", "s"}) j.keys({key});  // at a clerk's pace: composed as it comes
  j.click("전화번호부", tel_box[0], tel_box[1]);
  auto first = [&] { return store::Table::open(j.office() / "zqpphone.dbf")->read(1); };
  EXPECT_EQ(first().get(phonebook::zqpphone::ZIPCODE), "gks") << "a number box leaves the keyboard as it is";
  EXPECT_EQ(first().get(phonebook::zqpphone::NAME), "한");
  j.keys({"alt+x"});
  EXPECT_EQ(j.wait_exit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fcitx5, KoreanTyping, testing::Values(InputMethod::Kind::fcitx5));
INSTANTIATE_TEST_SUITE_P(Ibus, KoreanTyping, testing::Values(InputMethod::Kind::ibus));

}  // namespace
