/*
 * Checks the way from bytes on a panel's line to actions on a plant's queue. replies() picks the
 * meaningful letters out of a message, and handle_message() turns them into calls on a
 * PanelEffects, played here by a fake plant that writes each action down as text in order. The
 * batch count lives in the PanelState and must be carried from message to message. The last tests
 * put timed bursts through a MessageCollector, which cuts them into messages at the pauses, and
 * feed one set of them to the same handler.
 */
#include "station/rules/panel_replies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/text/cp949.h"
#include "station/rules/message_collector.h"
#include "tests/station/rules/fakes.h"

using station::plant_traits;
using station::Reply;
using station::TicketTiming;
using text::Decimal;

namespace {

/// A plant's queue and what was done to it, written down in order.
struct Plant : station::PanelEffects {
  struct Load {
    Decimal volume;
    std::optional<int> ticket;
    bool refuse = false;  ///< the issue refuses it (no order)
  };
  std::deque<Load> queue;
  std::vector<std::string> did;
  int next_ticket = 1;

  // Slot 1 is the front of the deque. An empty queue answers with no ticket and, below, a zero
  // volume, so a finish on an empty queue has an answer too.
  std::optional<int> slot1_ticket(int) const override {
    return queue.empty() ? std::nullopt : queue.front().ticket;
  }
  Decimal slot1_volume(int) const override { return queue.empty() ? Decimal() : queue.front().volume; }
  void issue_slot1(int p, bool print) override {
    // The attempt is written down before the refusal is looked at, so tests can count refused
    // tries. A ticket number is used up only when the issue succeeds.
    did.push_back(fmt_plant("issue", p) + (print ? " print" : " record"));
    if (!queue.empty() && !queue.front().refuse) queue.front().ticket = next_ticket++;
  }
  void remove_slot1(int p) override {
    did.push_back(fmt_plant("remove", p));
    if (!queue.empty()) queue.pop_front();
  }
  void send_frame(int p) override { did.push_back(fmt_plant("send", p)); }
  void print_finished(int number, const std::string& finish) override {
    did.push_back("print " + std::to_string(number) + " " + finish);
  }
  void message_line(const std::string& text) override { did.push_back("line " + text); }
  void status_label(const std::string& text) override { did.push_back("label " + text); }

  static std::string fmt_plant(const char* what, int p) {
    return std::string(what) + " " + std::to_string(p);
  }
};

// The time is in milliseconds from midnight: 14 * 60 + 5 is 845 minutes, which reaches the
// finished print as "1405".
const host::SetClock clock_1405({text::Date(2026, 1, 5), (14 * 60 + 5) * 60'000});

// The state is taken by value: the batch count runs on through the messages of one call and is
// gone at the next. The plant's log is kept, so a second call returns the earlier actions as well.
std::vector<std::string> handled(Plant& plant, int p, TicketTiming timing,
                                 std::initializer_list<const char*> messages,
                                 station::PanelState state = {.online = true}) {
  for (const char* m : messages) handle_message(m, plant_traits(p), timing, state, plant, clock_1405);
  return plant.did;
}

}  // namespace

TEST(PanelReplies, LettersAreTakenInOrderAndNoiseIsDropped) {
  using R = std::vector<Reply>;
  const R B{Reply::batch}, N{Reply::finished}, E{Reply::ended};
  struct Case {
    int plant;
    std::string message;
    R want;
  };
  // noise255 is 255 characters long with its N in the last place, still read. In noise256 the N is
  // the 256th character and is passed over.
  std::string noise255 = std::string(254, 'x') + "N", noise256 = "B" + std::string(254, 'x') + "N";
  // Small letters count as capitals, and blanks, control bytes and other letters yield nothing. At
  // plant 2 nine x put the B in tenth place, where it is still read; ten x push the N to eleventh.
  for (const auto& [p, message, want] : {
           Case{1, "B", B}, Case{1, "  bBnE  ", R{Reply::batch, Reply::batch, Reply::finished, Reply::ended}},
           Case{1,
                "\x02"
                "A1C\x7f"
                "\x03",
                R{}},
           Case{2,
                "\x02"
                "Bn\x03",
                R{Reply::batch, Reply::finished}},
           Case{1, noise255, N},                                   // scanned whole
           Case{1, noise256, B},                                   // only its head
           Case{2, "xxxxxxxxxB", B}, Case{2, "xxxxxxxxxxN", R{}},  // plant 2 scans ten at most
       })
    EXPECT_EQ(station::replies(message, plant_traits(p)), want) << p << " " << message.substr(0, 12);
}

TEST(PanelReplies, Plant1PrintsAtTheFirstBatchAndSendsTheNextLoadWhenFinished) {
  Plant plant;
  plant.queue = {{Decimal(6)}, {Decimal(5)}};
  // The message line repeats the text as head and tail, with its length in a field ten wide. The
  // issue follows the first batch label and is not repeated for batches two and three, because
  // slot 1 then has its ticket.
  EXPECT_EQ(
      handled(plant, 1, TicketTiming::at_first_batch, {"BBBN"}),
      (std::vector<std::string>{"line BBBN...BBBN(         4)", "label   1호기 1배치 계량중!",
                                "issue 1 print", "label   1호기 2배치 계량중!", "label   1호기 3배치 계량중!",
                                "label   1호기 생산대기중!! ( 다음차 생산가능!) ", "remove 1", "send 1"}));
  ASSERT_EQ(plant.queue.size(), 1u);
  // The second load moved up to slot 1, but no batch has come for it yet.
  EXPECT_FALSE(plant.queue.front().ticket);
}

TEST(PanelReplies, ThreeBatchModeRecordsAtTheFirstBatchAndPrintsTheLoadsOwnTicketWhenFinished) {
  Plant plant;
  // The first load is recorded as ticket 12 at B; the small b issues nothing more. Each N then
  // removes slot 1 and sends a frame if the load moving up has volume: 6 does, 0 does not, 3 does.
  // The ticket to print has to be read before the removal, as slot 1 holds another load
  // afterwards.
  plant.queue = {{Decimal(6)}, {Decimal(6), 7}, {Decimal(0)}, {Decimal(3)}};
  plant.next_ticket = 12;
  auto did = handled(plant, 1, TicketTiming::at_finish, {"B", "b", "N", "N", "N"});
  std::vector<std::string> acts;
  for (const auto& d : did)
    if (!d.starts_with("line") && !d.starts_with("label")) acts.push_back(d);
  EXPECT_EQ(acts, (std::vector<std::string>{
                      "issue 1 record", "remove 1", "send 1", "print 12 1405",  // its ticket, at the finish
                      "remove 1", "print 7 1405",  // issued before it reached the panel; no volume behind it
                      "remove 1", "send 1",        // never batched: no ticket, nothing printed
                  }));
}

TEST(PanelReplies, ARefusedIssueIsTriedAgainAtTheNextBatch) {
  Plant plant;
  plant.queue = {{Decimal(6), std::nullopt, true}};
  handled(plant, 2, TicketTiming::at_first_batch, {"B"});
  plant.queue.front().refuse = false;
  // The first B finds no ticket and issues, the second finds one and does not. With the refused
  // try before, that makes two attempts, and the load gets number 1 because the refusal used none
  // up.
  auto did = handled(plant, 2, TicketTiming::at_first_batch, {"B", "B"});
  EXPECT_EQ(std::count(did.begin(), did.end(), "issue 2 print"), 2);
  EXPECT_EQ(plant.queue.front().ticket, 1);
}

TEST(PanelReplies, Plant2ShowsEverythingOnTheMessageLine) {
  Plant plant;
  plant.queue = {{Decimal(6)}};
  station::PanelState state{.online = true};
  // All four messages share one batch count. A message of blanks yields no reply and is reported
  // as strange, while the lone E is a known letter that merely has no batch to end.
  EXPECT_EQ(handled(plant, 2, TicketTiming::at_first_batch, {"E", "BE", "  ", "N"}, state),
            (std::vector<std::string>{"line E",  // an end before any batch shows nothing more
                                      "line BE", "line 2호기 1배치 계량중!", "issue 2 print",
                                      "line 2호기 1 배치 생산완료!", "line   ",
                                      "line 2 호기 판넬에서 이상한 내용이 왔습니다.", "line N",
                                      "line 2호기 다음차 생산가능!", "remove 2"}));
}

TEST(PanelReplies, ABatchCountPastNineShowsAsOneCharacter) {
  Plant plant;
  plant.queue = {{Decimal(6)}};
  // Starting from 8, the B makes it 9, the last count with a digit of its own. The call further
  // down starts from 9 and reaches 10, shown as an asterisk.
  auto did = handled(plant, 1, TicketTiming::at_first_batch, {"BE"}, {.online = true, .batches = 8});
  // The lambda holds did by reference, so after the reassignment below it searches the longer log.
  auto shown = [&](const std::string& text) { return std::find(did.begin(), did.end(), text) != did.end(); };
  EXPECT_TRUE(shown("label   1호기 9배치 계량중!"));
  EXPECT_TRUE(shown("label   1호기 9 배치 생산완료!"));
  did = handled(plant, 2, TicketTiming::at_first_batch, {"BE"}, {.online = true, .batches = 9});
  EXPECT_TRUE(shown("line 2호기 *배치 계량중!")) << "never a count of two characters, nor another count";
  EXPECT_TRUE(shown("line 2호기 * 배치 생산완료!"));
}

TEST(PanelReplies, AnOffLinePlantsMessageIsShownOnly) {
  Plant plant;
  plant.queue = {{Decimal(6)}};
  station::PanelState state{.online = false, .batches = 2};
  // 50 letters and two high bytes make 52. The line shows the first 40 and the last 20, that is 18
  // B and a question mark for each high byte. Despite all the B, nothing is issued and the count
  // stays at 2.
  std::string noise = std::string(50, 'B') + "\xC7\xD1";
  handle_message(noise, plant_traits(1), TicketTiming::at_finish, state, plant, clock_1405);
  EXPECT_EQ(plant.did,
            (std::vector<std::string>{"line " + std::string(40, 'B') + "..." + std::string(18, 'B') +
                                      "??"
                                      "(        52)"}));
  EXPECT_EQ(state.batches, 2);
}

namespace {

/// A port as the collector sees it: bytes the test puts there wait until taken.
struct Wire {
  // Declared before the collector, whose callbacks use both it and messages.
  std::string waiting;
  std::vector<std::string> messages;
  // exchange hands over the waiting bytes and empties the buffer in one step, so no byte is
  // delivered twice.
  station::MessageCollector collector{[this] { return std::exchange(waiting, {}); },
                                      [this](std::string m) { messages.push_back(std::move(m)); },
                                      std::chrono::milliseconds(60)};
  /// Puts `bytes` on the wire after `ms`, and reports them as a receive unless `quiet`.
  void at(int ms, const std::string& bytes, bool quiet = false) {
    // The timers fire once loop_until() runs the event loop, so a whole series can be set up
    // beforehand. They hold this, so the Wire must stay in place until they have run.
    QTimer::singleShot(ms, [this, bytes, quiet] {
      waiting += bytes;
      if (!quiet) collector.received();
    });
  }
};

}  // namespace

TEST(PanelReplies, BurstsBecomeMessagesAtEachGapAndEveryReplyIsHandledOnceInOrder) {
  Wire wire;
  wire.at(0, "\x02");
  wire.at(10, "B");         // split across reads
  wire.at(20, "B\x03");     // still the same message
  wire.at(250, "~BN~E");    // several in one read, with noise
  wire.at(290, "B", true);  // waiting, not yet reported: taken when the gap is up
  wire.at(500, "n");
  // Waits for the collector to be idle as well, so a fourth message being gathered would not go
  // unnoticed.
  ASSERT_TRUE(loop_until([&] { return wire.messages.size() == 3 && !wire.collector.collecting(); }));
  EXPECT_EQ(wire.messages, (std::vector<std::string>{"\x02"
                                                     "BB\x03",
                                                     "~BN~EB", "n"}));

  Plant plant;
  plant.queue = {{Decimal(6)}, {Decimal(6)}, {Decimal(6)}};
  // Kept outside the loop on purpose: BB in the first message and B in the second count up to 3.
  // The N starts the count again, so the E after it shows nothing and the next B is batch 1.
  station::PanelState state{.online = true};
  for (const auto& m : wire.messages)
    handle_message(m, plant_traits(2), TicketTiming::at_first_batch, state, plant, clock_1405);
  std::vector<std::string> acts;
  // Drops the raw echo of each message and the issues, leaving the plant's own status lines and
  // the removals.
  for (const auto& d : plant.did)
    if (d.starts_with("line 2호기") || d.starts_with("remove")) acts.push_back(d);
  EXPECT_EQ(acts, (std::vector<std::string>{"line 2호기 1배치 계량중!", "line 2호기 2배치 계량중!",
                                            "line 2호기 3배치 계량중!", "line 2호기 다음차 생산가능!",
                                            "remove 2", "line 2호기 1배치 계량중!",
                                            "line 2호기 다음차 생산가능!", "remove 2"}));
}

TEST(PanelReplies, APanelThatNeverPausesLeavesTheStationRunning) {
  Wire wire;
  // Twenty bytes come 20 ms apart, well under the 60 ms gap, so the message closes only after the
  // last one.
  for (int ms = 0; ms < 400; ms += 20) wire.at(ms, "x");
  bool other_work_ran = false;
  // A foreign timer in the middle of the stream. It can fire and see the collector at work only if
  // collecting does not block the event loop.
  QTimer::singleShot(200, [&] { other_work_ran = wire.collector.collecting(); });
  ASSERT_TRUE(loop_until([&] { return !wire.messages.empty(); }));
  EXPECT_TRUE(other_work_ran);
  EXPECT_EQ(wire.messages, (std::vector<std::string>{std::string(20, 'x')}));
}
