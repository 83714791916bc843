// What the modem is sent, and how its answers end the wait: against a stand-in on a pty.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "phonebook/rules/dial_strings.h"
#include "phonebook/rules/modem.h"
#include "platform/host/site.h"
#include "platform/text/failure.h"
#include "tests/phonebook/stand_in_modem.h"

using namespace phonebook;
using namespace std::chrono_literals;

namespace {

// Dialling strings are compared whole, final CR included. A digit that is blank or just a control
// character counts as no digit, so " " and "\r" give no "9," in front. A pager call puts five
// commas after the pager number, then the vms value and a comma unless vms is 0, then the callback
// number and "*,*".
TEST(DialStrings, AreTheModemsCommands) {
  DialRequest tel{.number = " 02-555-1234 "};
  DialRequest pager{.number = "012-555-1234", .callback = "031-999-0000", .vms = 1, .type = CallType::pager};
  DialRequest pager_plain = pager;
  pager_plain.vms = 0;
  struct Case {
    DialRequest request;
    const char* digit;
    const char* sent;
  } cases[] = {
      {tel, "9", "ATDT9,02-555-1234\r"},
      {tel, "", "ATDT02-555-1234\r"},
      {tel, " ", "ATDT02-555-1234\r"},
      {{.number = "02 (555)+1234"}, "", "ATDT02 (555)+1234\r"},  // one number goes as it stands
      {pager, "9", "ATDT9,012-555-1234,,,,,1,031-999-0000*,*\r"},
      {pager_plain, "", "ATDT012-555-1234,,,,,031-999-0000*,*\r"},
      // A control character would end the command and start another.
      {{.number = "02-555\rATZ\n-1234\x1b"}, "\r", "ATDT02-555ATZ-1234\r"},
      {{.number = "012", .callback = "031\r999", .type = CallType::pager}, "", "ATDT012,,,,,031999*,*\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(dial_string(c.request, c.digit), c.sent) << c.request.number;
  // The argument becomes the digit after L: 4 gives X3L4 and 1 gives X3L1.
  EXPECT_EQ(setup_strings(4), (std::vector<std::string>{"AT&C1X3L4\r", "ATE0\r"}));
  EXPECT_EQ(setup_strings(1)[0], "AT&C1X3L1\r");
}

TEST(DialStrings, TakeNumbersApart) {
  // The comma alone divides the list. The blank after it stays on the second number until
  // clean_entry drops it.
  EXPECT_EQ(split_numbers("02-555-1234, 010-1234-5678"),
            (std::vector<std::string>{"02-555-1234", " 010-1234-5678"}));
  EXPECT_EQ(split_numbers("02"), std::vector<std::string>{"02"});
  EXPECT_EQ(clean_entry(" 010-1234-5678"), "010-1234-5678");
  // A plus sign turns into six commas, whereas brackets, blanks, #, * and letters vanish, as the
  // next entry shows.
  EXPECT_EQ(clean_entry("02-555-1234+35"), "02-555-1234,,,,,,35");
  EXPECT_EQ(clean_entry("(02) 555-1234 #*내선a"), "02555-1234");
  EXPECT_EQ(number_from_tip("전화번호 : 02-555-1234 , 회사 : 한빛"), " 02-555-1234 ");
  // The text between the label's colon and the first comma is taken, blanks included, so a tip
  // with two numbers yields the first. Tips without the label yield an empty string.
  EXPECT_EQ(number_from_tip("전화번호 : 02-1, 010-2 , 회사 : 미등록"), " 02-1");
  EXPECT_EQ(number_from_tip("미사용중입니다."), "");
  EXPECT_EQ(number_from_tip("등록이 되지 않은 이름입니다."), "");
}

/// Esc after `esc_after` moments (never when negative); counts the moments.
class ScriptedPacer : public Pacer {
 public:
  explicit ScriptedPacer(int esc_after = -1) : esc_after_(esc_after) {}
  // Runs a nested event loop for about 10 ms, so Qt can deliver events while the dialler waits;
  // true ends the wait. With esc_after 3 the first three calls return false and the fourth returns
  // true. When esc_after_ is negative the && stops before the increment, so moments_ stays 0.
  bool moment() override {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
    return esc_after_ >= 0 && ++moments_ > esc_after_;
  }
  int moments_ = 0;

 private:
  int esc_after_;
};

class Conversation : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so line goes before the site and the modem it was set
  // up with.
  StandInModem modem;
  host::Site site;
  std::unique_ptr<SiteModemLine> line;
  DialTimes times{.reply = 600ms};

  void SetUp() override {
    site.ports["COM1"] = modem.device();
    line = std::make_unique<SiteModemLine>(site);
  }
  // The 1 is the port, COM1, and the 2 is the setting that comes out as L2 in the set-up string.
  Outcome dial(const DialRequest& r, Pacer& pacer, const char* digit = "") {
    return converse(*line, 1, 2, r, digit, pacer, times);
  }
};

TEST_F(Conversation, SendsTheSetUpAndTheDialStringAndWaitsForABusyLine) {
  struct Case {
    const char* answer;
    Outcome outcome;
    bool waits_it_out;
  } cases[] = {{"BUSY", Outcome::busy, false},
               {"NO CARRIER", Outcome::placed, true},
               {"OK", Outcome::placed, true},
               {"", Outcome::placed, true}};
  for (const auto& c : cases) {
    modem.set_answer(c.answer);
    // commands() keeps growing over the cases, so this mark separates the three commands of this
    // case from earlier ones.
    auto before = modem.commands().size();
    ScriptedPacer pacer;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(dial({.number = "02-555-1234"}, pacer, "9"), c.outcome) << c.answer;
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(took >= times.reply, c.waits_it_out) << c.answer;
    ASSERT_TRUE(modem.wait_commands(before + 3));
    auto sent = modem.commands();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + before, sent.end()),
              (std::vector<std::string>{"AT&C1X3L2\r", "ATE0\r", "ATDT9,02-555-1234\r"}));
    line->close();
  }
}

TEST_F(Conversation, EscEndsTheWaitAndAShortReplyIsNotRead) {
  modem.set_answer("");
  ScriptedPacer esc(3);
  EXPECT_EQ(dial({.number = "010-1234-5678", .type = CallType::mobile}, esc), Outcome::cancelled);
  EXPECT_EQ(esc.moments_, 4);
  line->close();
  // Set-up is left unanswered because each "OK" reply would add bytes of its own to the count
  // being tested.
  modem.set_answer("BUSY\r\n", false, false);  // six bytes wait for more before they are read
  ScriptedPacer pacer;
  EXPECT_EQ(dial({.number = "02"}, pacer), Outcome::placed);
  line->close();
  modem.set_answer("\rBUSY\r\n", false, false);  // seven are read
  EXPECT_EQ(dial({.number = "02"}, pacer), Outcome::busy);
  line->close();
}

TEST_F(Conversation, AMissingOrUnsetPortIsAFailureNamingIt) {
  ScriptedPacer pacer;
  // Caught by hand, not with EXPECT_THROW, because the fault and the port's name in the message
  // are both examined.
  try {
    converse(*line, 3, 2, {.number = "02"}, "", pacer, times);
    FAIL() << "COM3 is not set up";
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::port);
    EXPECT_NE(std::string(f.what()).find("COM3"), std::string::npos);
  }
  // A port that is set but whose device does not exist must fail as well, and leave the line
  // closed.
  site.ports["COM2"] = "/nonexistent/modem";
  SiteModemLine gone(site);
  EXPECT_THROW(converse(gone, 2, 2, {.number = "02"}, "", pacer, times), text::Failure);
  EXPECT_FALSE(gone.is_open());
}

}  // namespace
