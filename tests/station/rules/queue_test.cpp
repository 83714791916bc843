// Loads entering a plant's queue from the schedule, leaving it, and keeping their identity and
// ticket while it moves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/model/ch_ip.h"
#include "common/model/yejung.h"
#include "tests/station/rules/plant.h"

using model::Area;
using station::Entry;
using station::Issued;
using station::Road;
using testing::ElementsAre;
using text::Decimal;

namespace {

// Each test gets a plant of its own, built by the PlantFixture base in a fresh temporary folder.
// Slots count from 1, and the helpers work on plant 1 unless told otherwise.
class Queue : public testing::Test, public PlantFixture {
 protected:
  station::PlantQueue& q(int plant = 1) { return shipping->queue(plant); }
  /// The trucks of slots 1 to 5, "-" for an empty slot, "m" for a mortar batch.
  std::string trucks(int plant = 1) {
    // The order of the tests matters: an empty slot shows "-" whatever else its row still holds,
    // and a batch shows "m" before its truck is looked at. A load without a truck gives "?".
    // Otherwise the fourth character on is shown, so trucks 1001 and 1002 read "12---".
    std::string out;
    for (int s = 1; s <= 5; ++s) {
      store::Row r = q(plant).slot(s);
      std::string cno = r.get(ch_ip::CNO);
      out += r.get(ch_ip::CODE) == 0      ? "-"
             : q(plant).mark(s).companion ? "m"
             : cno.empty()                ? "?"
                                          : cno.substr(3);
    }
    return out;
  }
  /// Prepares `slot` as the mortar form does, for `m3` of mortar.
  void mortar(int slot, const char* m3) {
    Decimal v = Decimal::from_text(m3);
    // Run this before load(), whose entry then makes the batch. It writes straight into the table:
    // with 1 m³ of mortar the slot gets 6 - 1 = 5 of concrete and the next slot 1, so `slot` can
    // be 4 at most.
    table(q().traits().queue).update(slot, [&](store::Row& r) {
      r[ch_ip::MOLTAL] = "3";
      r[ch_ip::MOLLUBE] = v;
      r[ch_ip::LUBE] = Decimal(6) - v;
      r[ch_ip::M_BCODE] = "9-013";
      r[ch_ip::M_BHAP] = "  -1:3-  ";
    });
    table(q().traits().queue).update(slot + 1, [&](store::Row& r) { r[ch_ip::LUBE] = v; });
  }
};

TEST_F(Queue, EntryProposesTheRemainderUpToATruckLessWhatItCarries) {
  struct Case {
    const char* remaining;
    const char* carried;
    const char* proposed;
  } cases[] = {{"12", "0", "7.00"}, {"7", "0", "7.00"}, {"6.5", "0", "6.50"}, {"12", "1.5", "5.50"}};
  int code = 0;
  for (const auto& c : cases) {
    orders({{.code = ++code, .ye = c.remaining}});
    table(Area::queue1).update(1, [&](store::Row& r) { r[ch_ip::MOLLUBE] = Decimal::from_text(c.carried); });
    auto e = q().enter(order(code), 1, op);
    EXPECT_EQ(e.outcome, Entry::entered);
    EXPECT_EQ(q().slot(1).get(ch_ip::LUBE).to_string(2), c.proposed) << c.remaining << " " << c.carried;
    // Clearing sets both volumes back to 0; a volume left in the slot would be kept by the next
    // entry instead of a new proposal.
    q().clear(1);
  }
}

TEST_F(Queue, PastItsScheduleAPublicOrderIsRefusedAndAnyOtherAsked) {
  orders({{.code = 1, .scode = "200100", .ye = "6", .ch = "6"}, {.code = 2, .ye = "6", .ch = "8"}});
  EXPECT_EQ(q().enter(order(1), std::nullopt, op).outcome, Entry::refused);
  EXPECT_THAT(op.told, ElementsAre("관수 예정 초과 입니다. 더이상 출하 안됨니다."));
  // The public order was refused without a question, so both answers are left for order 2, whose
  // remainder is 6 - 8 = -2: the first declines and leaves the queue untouched, the second enters.
  op.answers = {false, true};
  EXPECT_EQ(q().enter(order(2), std::nullopt, op).outcome, Entry::declined);
  EXPECT_EQ(trucks(), "-----");
  auto e = q().enter(order(2), std::nullopt, op);
  EXPECT_EQ(e.outcome, Entry::entered);
  EXPECT_THAT(op.asked, ElementsAre("예정 초과 입니다, 계속 출하 하시겠습니까?",
                                    "예정 초과 입니다, 계속 출하 하시겠습니까?"));
  EXPECT_EQ(q().slot(1).get(ch_ip::LUBE), Decimal(0));  // nothing proposed: the operator types it
}

TEST_F(Queue, NewLoadsTakeTheFirstEmptySlotOfTheFirstFour) {
  orders({{.code = 1}});
  for (const char* t : {"1001", "1002", "1003"}) load(1, 1, t);
  q().clear(3);
  load(1, 1, "1004", 4);
  // Slot 3 is the gap between filled slots 2 and 4, so it is taken first. After that slots 1 to 4
  // are full and load() returns 0.
  EXPECT_EQ(load(1, 1, "1005"), 3);
  EXPECT_EQ(load(1, 1, "1006"), 0);  // slot 5 is never chosen
  EXPECT_EQ(trucks(), "1254-");
}

TEST_F(Queue, ReenteringAFilledSlotChangesItsOrderAndKeepsTheLoad) {
  orders({{.code = 1}, {.code = 2}});
  load(1, 1, "1001");
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket);
  station::LoadId id = q().load_in(1);
  EXPECT_EQ(q().enter(order(2), 1, op).outcome, Entry::entered);
  store::Row r = q().slot(1);
  EXPECT_EQ(r.get(ch_ip::CODE), 2);
  EXPECT_EQ(r.get(ch_ip::CNO), "1001");
  EXPECT_EQ(r.get(ch_ip::TIME), "1405");
  EXPECT_EQ(r.get(ch_ip::BNO), "1");
  EXPECT_EQ(q().load_in(1), id);
  // The ticket belongs to the load and not to the order, so changing the order does not allow a
  // second one.
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::already);
}

TEST_F(Queue, AMortarLoadFillsTheNextSlotWithItsMortarBatch) {
  orders({{.code = 1}});
  for (auto [ratio, batch] : {std::pair{"3", true}, {"0", false}, {"", false}}) {
    mortar(1, "1");
    // Overrides the ratio that mortar() wrote. With "0" or an empty text no batch is made,
    // although the volumes are filled in.
    table(Area::queue1).update(1, [&](store::Row& r) { r[ch_ip::MOLTAL] = std::string(ratio); });
    load(1, 1, "1001", 1);
    store::Row c = q().slot(2);
    EXPECT_EQ(c.get(ch_ip::CODE), batch ? 1 : 0) << ratio;
    EXPECT_EQ(q().mark(2).companion, batch) << ratio;
    if (batch) {
      // The site name is cut short to make room for the mortar mark; mix and type come from the M_
      // fields of the load in front.
      EXPECT_EQ(c.get(ch_ip::HYUN), "판교 제2테(몰탈추가)");
      EXPECT_EQ(c.get(ch_ip::BCODE), "9-013");
      EXPECT_EQ(c.get(ch_ip::TYPE), "  -1:3-");
      EXPECT_EQ(c.get(ch_ip::LUBE), Decimal(1));
      EXPECT_EQ(q().slot(1).get(ch_ip::LUBE), Decimal(5));
      EXPECT_EQ(shipping->issue(1, 2, false), Issued::already);  // it never gets a ticket of its own
    }
    q().clear(1);
    EXPECT_EQ(trucks(), "-----");
    if (batch) {
      EXPECT_EQ(q().slot(2).get(ch_ip::LUBE), Decimal(0));  // the batch's volume goes with it
    }
    q().clear(2);
  }
}

TEST_F(Queue, ClearingInPlaceEmptiesTheSlotAndItsBatchAndForgetsTheirTickets) {
  orders({{.code = 1}});
  mortar(1, "1.5");
  load(1, 1, "1001", 1);
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket);
  q().clear(1);
  store::Row r = q().slot(1);
  EXPECT_EQ(r.get(ch_ip::BNO), "1");
  EXPECT_EQ(r.get(ch_ip::LUBE), Decimal(0));
  EXPECT_EQ(r.get(ch_ip::MOLLUBE), Decimal(0));
  // The 6 is 4.5 of concrete plus 1.5 of mortar, summed by load().
  EXPECT_EQ(r.get(ch_ip::S_LUBE), Decimal(6));  // what the operator typed last stays
  EXPECT_EQ(r.get(ch_ip::TIME), "1405");
  EXPECT_FALSE(q().mark(1).issued());
  EXPECT_FALSE(q().mark(2).issued());
  load(1, 1, "1002", 1);  // a new load in the cleared slot gets its own ticket
  EXPECT_EQ(shipping->issue(1, 1, false), Issued::ticket);
  // The number 2 shows that the new load was issued afresh and did not inherit ticket 1 from the
  // slot.
  EXPECT_EQ(q().mark(1).ticket, 2);
}

TEST_F(Queue, RemovalMovesTheLoadsBehindUpWithTheirTicketsAndEmptiesTheLastSlot) {
  orders({{.code = 1}});
  for (const char* t : {"1001", "1002", "1003", "1004"}) load(1, 1, t);
  EXPECT_EQ(shipping->issue(1, 3, false), Issued::ticket);
  q().remove(2);
  EXPECT_EQ(trucks(), "134--");
  // Truck 1003 had ticket 1 in slot 3 and brings it along to slot 2; 1004, now in slot 3, must not
  // pick it up.
  EXPECT_EQ(q().mark(2).ticket, 1);
  EXPECT_FALSE(q().mark(3).issued());

  // A mortar batch in slot 5 moves up once, and does not stay behind as a copy.
  load(1, 1, "1005", 3);
  // Slot 4 is emptied so that 1006 can enter there with its batch in slot 5. Two removals then
  // bring the batch to slot 4 and to slot 3, leaving nothing behind.
  q().clear(4);
  mortar(4, "1");
  load(1, 1, "1006", 4);
  EXPECT_EQ(trucks(), "1356m");
  q().remove(1);
  EXPECT_EQ(trucks(), "356m-");
  EXPECT_FALSE(q().mark(5).issued());
  q().remove(1);
  EXPECT_EQ(trucks(), "56m--");
  EXPECT_EQ(q().slot(5).get(ch_ip::BNO), "1") << "an emptied slot keeps its plant's digit";
}

TEST_F(Queue, AnEditFollowsItsLoadWhenTheQueueMovesAndIsDroppedOnceItHasLeft) {
  orders({{.code = 1}});
  for (const char* t : {"1001", "1002"}) load(1, 1, t);
  // Both identities are taken before the queue moves. The "N" message then sends the first load
  // off and 1002 moves up to slot 1.
  station::LoadId second = q().load_in(2), first = q().load_in(1);
  station::PanelState panel{.online = true};
  station::handle_message("N", station::plant_traits(1), station::TicketTiming::at_finish, panel, *shipping,
                          clock);
  EXPECT_TRUE(q().change_load(second, [](store::Row& r) { r[ch_ip::CNO] = "1009"; }));
  // The first load has left, so the edit returns false and does not land on 1002, which now stands
  // in its old slot.
  EXPECT_FALSE(q().change_load(first, [](store::Row& r) { r[ch_ip::CNO] = "1008"; }));
  EXPECT_EQ(trucks(), "9----");
  EXPECT_EQ(q().slot_of(second), 1);
  EXPECT_EQ(q().slot_of(first), std::nullopt);
}

/// The roads by hand: what the operator is told, and whether the load leaves.
TEST_F(Queue, ByHandALoadLeavesOnlyWhenEmptyIssuedOrAMortarBatch) {
  struct Case {
    const char* name;
    int plant;
    Road road;
    bool online;
    const char* setup;  ///< "ok", "no order", "batch", "empty", "issued"
    Issued result;
    const char* line;
    const char* trucks;  ///< slots 1 to 5 afterwards
    int frames;
  } cases[] = {
      {"off-line", 1, Road::confirm_offline, false, "ok", Issued::ticket, "1 호기 송장인쇄", "2----", 0},
      {"off-line plant 2", 2, Road::confirm_offline, false, "ok", Issued::ticket, "2 호기 송장인쇄!", "2----",
       0},
      {"refused stays", 1, Road::confirm_offline, false, "no order", Issued::no_order,
       "1 호기 송장 발행실패.   확인요.", "12---", 0},
      {"no batching refused", 2, Road::no_batching, true, "no order", Issued::no_order,
       "2 호기 송장 발행실패.   확인요.", "12---", 0},
      {"batch leaves", 1, Road::confirm_offline, false, "batch", Issued::already,
       "1 호기 이미 발행되었습니다.", "2----", 0},
      {"empty leaves", 1, Road::manual, false, "empty", Issued::no_order, "1 호기 송장 발행실패.   확인요.",
       "2----", 0},
      {"manual on-line", 1, Road::manual, true, "ok", Issued::ticket, "1 호기 송장인쇄", "12---", 1},
      {"manual issued", 2, Road::manual, false, "issued", Issued::already, "2 호기 이미 인쇄 하였슴", "12---",
       0},
      {"confirm on-line", 1, Road::confirm_online, true, "ok", Issued::ticket, "1 호기 송장인쇄", "12---", 0},
  };
  orders({{.code = 1}});
  for (const auto& c : cases) {
    // Clearing all five slots also drops their ticket marks, so one case's tickets do not make the
    // next case's loads look issued.
    for (int s = 1; s <= 5; ++s) q(c.plant).clear(s);
    std::string setup = c.setup;
    if (setup == "batch") {
      // mortar() writes to plant 1's queue, so a "batch" case has to use plant 1.
      mortar(1, "1");
      load(c.plant, 1, "1009", 1);
      q(c.plant).remove(1);  // its mortar batch stands in slot 1 now
    } else {
      load(c.plant, 1, "1001", 1);
    }
    load(c.plant, 1, "1002", 2);
    if (setup == "no order")
      q(c.plant).change_load(q(c.plant).load_in(1), [](store::Row& r) { r[ch_ip::CODE] = 9; });
    if (setup == "empty") q(c.plant).clear(1);
    if (setup == "issued") shipping->issue(c.plant, 1, false);
    state.panel[c.plant - 1].online = c.online;
    // The setup may already have issued a ticket; starting from empty lists, the checks see what
    // by_hand did and nothing earlier.
    op.lines.clear();
    frames.clear();
    EXPECT_EQ(shipping->by_hand(c.plant, 1, c.road), c.result) << c.name;
    EXPECT_EQ(op.last_line(), c.line) << c.name;
    EXPECT_EQ(trucks(c.plant), c.trucks) << c.name;
    EXPECT_EQ(static_cast<int>(frames.size()), c.frames) << c.name;
  }
}

}  // namespace
