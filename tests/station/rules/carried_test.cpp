// What a truck carries besides its order's concrete, and tickets sent on or corrected: returned
// and mortar loads on both plants through their frames to their one ticket, the re-route through
// slot 6, and a corrected ticket moving between orders.
#include <gtest/gtest.h>

#include "common/model/ch_ip.h"
#include "common/model/song_prt.h"
#include "common/rules/corrections.h"
#include "platform/text/failure.h"
#include "station/rules/panel_frame.h"
#include "station/rules/plant_traits.h"
#include "station/rules/reroute.h"
#include "tests/station/rules/plant.h"

using model::Area;
using station::Issued;
using text::Decimal;

namespace {

class Carried : public testing::Test, public PlantFixture {
 protected:
  Carried() {
    // The correction test below uses this table as its one-record edit buffer, so it has to be
    // open first.
    session->open(Area::print_own);
    orders({{.code = 1, .ye = "100"}, {.code = 2, .scode = "100500", .ye = "50"}});
  }
  station::PlantQueue& q(int plant) { return shipping->queue(plant); }
  /// What the panel is told of slot `s`: mix, hundredths of m³ and truck.
  std::string sent(int plant, int s) {
    // Slots count from 1 and the container from 0. `at` throws if the queue has fewer slots than
    // asked for.
    return station::slot_text(station::first_slots(table(q(plant).traits().queue)).at(s - 1));
  }
  // Records count from 1, so the count is also the number of the newest ticket; there must be at
  // least one.
  store::Row last_ticket() { return table(Area::tickets).read(table(Area::tickets).count()); }
  common::TicketBooks books() { return common::open_correction_books(*session); }
  // Ships one load and returns its ticket. The slot is emptied again so that the next call finds
  // the queue as this one did.
  store::Row issued(int plant, int code, const std::string& truck) {
    int slot = load(plant, code, truck);
    EXPECT_EQ(shipping->issue(plant, slot, false), Issued::ticket);
    q(plant).remove(slot);
    return last_ticket();
  }
};

TEST_F(Carried, ReturnedAndMortarLoadsGoToTheirFramesAndGetOneTicketOnBothPlants) {
  for (int p : {1, 2}) {
    // An empty result means accepted; a refusal comes back as a value. The returned concrete is
    // put on the slot before the truck is loaded into it.
    EXPECT_FALSE(q(p).carry_returned(1, Decimal::from_text("1.5")));
    load(p, 1, "4001", 1);
    // Mix 1240, volume 450, truck 4001: the truck takes 6 m³, and the 1.5 m³ already on board is
    // not batched again.
    EXPECT_EQ(sent(p, 1), "12404504001") << "4.50 m³ batched";
    EXPECT_EQ(shipping->issue(p, 1, false), Issued::ticket);
    // The ticket states the whole 6 m³, with the returned part beside it, and not the 4.50 the
    // panel was told.
    EXPECT_EQ(last_ticket().get(songjang::LUBE), Decimal(6));
    EXPECT_EQ(last_ticket().get(songjang::MOLLUBE), Decimal::from_text("1.5"));
    q(p).remove(1);

    auto tickets = table(Area::tickets).count();
    EXPECT_FALSE(q(p).carry_mortar(
        1, {.ratio = "3", .code = "9-013", .designation = "  -1:3-", .volume = Decimal(1)}));
    load(p, 1, "4002", 1);
    // 1 m³ of mortar leaves 5.00 m³ of concrete to batch.
    EXPECT_EQ(sent(p, 1), "12405004002");
    EXPECT_EQ(sent(p, 2).substr(0, 7), "9013100") << "the mortar batch follows as its own entry";
    EXPECT_EQ(shipping->issue(p, 1, false), Issued::ticket);
    // The mortar's slot shares the ticket of the concrete before it. Issuing it again must add
    // none, which the count below confirms.
    EXPECT_EQ(shipping->issue(p, 2, false), Issued::already);
    EXPECT_EQ(table(Area::tickets).count(), tickets + 1);
    EXPECT_EQ(last_ticket().get(songjang::MOLTAL), "3");
    EXPECT_EQ(last_ticket().get(songjang::MOLLUBE), Decimal(1));
    q(p).clear(1);
  }
}

TEST_F(Carried, MoreThanATruckOrMortarWithoutRoomIsRefusedAndWritesNothing) {
  load(1, 1, "4001", 3);  // slot 3 holds a load
  // A load is 6 m³, so 6.5 and 7 are too much for a truck. Mortar also needs the following slot
  // free: slot 2 fails because slot 3 is taken, and slot 5 because no slot after it will do.
  struct Case {
    const char* name;
    int slot;
    bool mortar;
    const char* m3;
  } cases[] = {{"returned past a truck", 1, false, "6.5"},
               {"mortar past a truck", 1, true, "7"},
               {"the next slot holds a load", 2, true, "1"},
               {"no slot after the last that moves", 5, true, "1"}};
  for (const Case& c : cases) {
    auto before = table(Area::queue1).rows();
    Decimal m3 = Decimal::from_text(c.m3);
    auto refused = c.mortar ? q(1).carry_mortar(c.slot, {.ratio = "3", .code = "9-013", .volume = m3})
                            : q(1).carry_returned(c.slot, m3);
    EXPECT_TRUE(refused) << c.name;
    auto after = table(Area::queue1).rows();
    ASSERT_EQ(after.size(), before.size()) << c.name;
    // Raw record bytes are compared, so a change to a field this test does not name would show as
    // well.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].bytes(), before[i].bytes()) << c.name;
  }
}

TEST_F(Carried, AReturnedLoadGoesOnThroughSlotSixOfThePlantItsDigitNames) {
  struct Case {
    const char* digit;
    int plant;
    const char* bno;
  } cases[] = {{"3", 1, "3"}, {"4", 2, "4"}, {"", 2, "0"}, {"0", 2, "0"}};  // slot 6 is reused
  for (const Case& c : cases) {
    store::Row old = issued(1, 1, "5000");
    // Opened after the issue, because the books work on a copy of the tickets that has to include
    // this one.
    auto b = books();
    station::RerouteTo to{.order = 2, .time = "0930", .digit = c.digit};
    ASSERT_FALSE(station::reroute_refusal(b, old.recno(), to)) << c.digit;
    // Read after the old ticket was issued, so it still contains the load that the re-route must
    // take off order 1.
    Decimal ch1 = order(1).get(yejung::CH);
    ASSERT_EQ(station::reroute(*shipping, b, state, old.recno(), to), Issued::ticket) << c.digit;
    EXPECT_EQ(state.selected_plant, c.plant) << c.digit;
    // The re-route goes through slot 6, so the queue must have grown to at least six records.
    EXPECT_GE(table(q(c.plant).traits().queue).count(), 6u);
    EXPECT_EQ(table(Area::tickets).read(old.recno()).get(songjang::CHEK_CONT), "회차");
    EXPECT_EQ(order(1).get(yejung::CH), ch1 - old.get(songjang::LUBE));
    store::Row fresh = last_ticket();
    // The new ticket directly follows the old one, whose number equals its record number.
    EXPECT_EQ(fresh.get(songjang::CONO), static_cast<int>(old.recno()) + 1);
    EXPECT_EQ(fresh.get(songjang::CODE), 2);
    EXPECT_EQ(fresh.get(songjang::TIME), "0930");
    EXPECT_EQ(fresh.get(songjang::BNO), c.bno) << "the box's digit, 0 when empty";
    EXPECT_EQ(fresh.get(songjang::LUBE), old.get(songjang::LUBE));
    // The new ticket shows order 2's load count and shipped volume with this load already
    // included.
    EXPECT_EQ(fresh.get(songjang::NUGE1), order(2).get(yejung::NUGE));
    EXPECT_EQ(fresh.get(songjang::NUGE2), order(2).get(yejung::CH));
  }
}

TEST_F(Carried, AReRouteToItsOwnOrderKeepsTheBooksAndAWrongOneChangesNothing) {
  store::Row old = issued(1, 1, "5000");
  auto b = books();
  Decimal ch = order(1).get(yejung::CH);
  auto tickets = table(Area::tickets).count();
  // There is no order 9.
  EXPECT_EQ(*station::reroute_refusal(b, old.recno(), {.order = 9}), "예정 번호를 찾을수 없습니다. !!!");
  // `reroute` refuses for itself too, even when the caller skips the check, and throws before the
  // old ticket is marked, as the next line shows.
  EXPECT_THROW(station::reroute(*shipping, b, state, old.recno(), {.order = 9, .digit = "1"}), text::Failure);
  EXPECT_EQ(table(Area::tickets).read(old.recno()).get(songjang::CHEK_CONT), "");
  ASSERT_EQ(station::reroute(*shipping, b, state, old.recno(), {.order = 1, .time = "-", .digit = "1"}),
            Issued::ticket);
  // The load comes off order 1 and goes back onto it, so volume and load count end where they
  // began although a second ticket exists.
  EXPECT_EQ(order(1).get(yejung::CH), ch);
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_EQ(last_ticket().get(songjang::TIME), "1405") << "the clock at issue";
  EXPECT_EQ(table(Area::tickets).count(), tickets + 1);
  EXPECT_TRUE(station::reroute_refusal(books(), old.recno(), {.order = 1}))
      << "a returned ticket goes on once";
}

TEST_F(Carried, AReturnedTicketDeletedAndRestoredIsReturnedAgainAndTouchesNoOrder) {
  store::Row old = issued(1, 1, "5000");
  auto first = books();
  ASSERT_EQ(station::reroute(*shipping, first, state, old.recno(), {.order = 2, .digit = "1"}),
            Issued::ticket);
  // Whole records of both orders are captured, so a change to either one in any field is caught.
  auto orders_now = [&] { return std::pair{order(1).bytes(), order(2).bytes()}; };
  auto after_reroute = orders_now();
  auto b = books();
  ASSERT_TRUE(common::delete_ticket(b, old.recno()));
  EXPECT_EQ(orders_now(), after_reroute) << "its volume is off its order already";
  for (Area a : {Area::tickets, Area::ticket_scratch}) {  // the day's file says what the list says
    store::Row t = table(a).read(old.recno());
    EXPECT_EQ(t.get(songjang::CHEK), static_cast<int>(model::Chek::deleted));
    EXPECT_EQ(t.get(songjang::CHEK_CONT), "삭제");
  }
  auto again = books();  // the list opened again: the copy still shows it deleted
  EXPECT_EQ(table(Area::ticket_scratch).read(old.recno()).get(songjang::CHEK_CONT), "삭제");
  // These books were opened after the deletion, so the restore cannot rely on anything held only
  // in `b`. It must bring back the returned state: a plainly valid ticket would count the load on
  // order 1 as well as on order 2.
  ASSERT_TRUE(common::restore_ticket(again, old.recno()));
  EXPECT_EQ(orders_now(), after_reroute) << "its load counts on the order it went on to";
  for (Area a : {Area::tickets, Area::ticket_scratch}) {
    store::Row t = table(a).read(old.recno());
    EXPECT_EQ(t.get(songjang::CHEK), static_cast<int>(model::Chek::returned));
    EXPECT_EQ(t.get(songjang::CHEK_CONT), "회차");
  }
}

TEST_F(Carried, ACorrectedTicketKeepsItsNumberAndMovesBetweenOrders) {
  store::Row t = issued(1, 1, "5000");
  auto b = books();
  auto& buffer = table(Area::print_own);
  // Edits a ticket as the form does: copy it to record 1 of the buffer, change it there, write it
  // back. Each call starts from the saved ticket, so earlier corrections stay in force. The result
  // is the schedule record of the order the ticket now belongs to.
  auto correct = [&](auto change) {
    common::copy_to_buffer(buffer, table(Area::tickets).read(t.recno()));
    buffer.update(1, change);
    return common::write_back(b, t.recno(), buffer.read(1), op);
  };
  Decimal before = order(1).get(yejung::CH);
  correct([](store::Row& r) {
    r[song_prt::LUBE] = Decimal(4);
    r[song_prt::CODE] = 2;  // the typed order number takes nothing off order 2
    r[song_prt::CONO] = 77;
  });
  // The old volume comes off and the new one goes on: a 6 m³ load corrected to 4 lowers the order
  // by 2, and the load count stays at 1.
  EXPECT_EQ(order(1).get(yejung::CH), before - t.get(songjang::LUBE) + Decimal(4));
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  EXPECT_EQ(order(2).get(yejung::CH), Decimal(0));
  EXPECT_EQ(table(Area::tickets).read(t.recno()).get(songjang::CONO), 1) << "numbers run on without a gap";
  table(Area::schedule).append([](store::Row& r) { r[yejung::CODE] = 7; });
  table(Area::schedule).set_deleted(3, true);  // a deleted order keeps its number taken
  // No order has this SCODE, so the correction makes one. Its number is 8, one past the deleted
  // order 7, and it starts with the ticket's 4 m³ as both scheduled and shipped.
  auto order_of_new = correct([](store::Row& r) { r[song_prt::SCODE] = std::string("300001"); });
  ASSERT_TRUE(order_of_new);
  store::Row made = table(Area::schedule).read(*order_of_new);
  EXPECT_EQ(made.get(yejung::CODE), 8);
  EXPECT_EQ(made.get(yejung::SCODE), "300001");
  EXPECT_EQ(made.get(yejung::YE), Decimal(4));
  EXPECT_EQ(made.get(yejung::CH), Decimal(4));
  EXPECT_EQ(made.get(yejung::NUGE), 1);
  // The load has left order 1 entirely, so it is not counted on two orders.
  EXPECT_EQ(order(1).get(yejung::CH), before - t.get(songjang::LUBE));
  EXPECT_EQ(table(Area::tickets).read(t.recno()).get(songjang::CODE), 8);

  // An order without a site code is the order of a ticket without one.
  table(Area::schedule).append([](store::Row& r) {
    r[yejung::CODE] = 9;
    r[yejung::SCODE] = "300002";
  });
  // HCODE and BCODE are blanked because order 9 has neither. The ticket must then join that order
  // instead of making another.
  auto of_blank = correct([](store::Row& r) {
    r[song_prt::SCODE] = std::string("300002");
    r[song_prt::HCODE] = std::string();
    r[song_prt::BCODE] = std::string();
  });
  ASSERT_TRUE(of_blank);
  EXPECT_EQ(table(Area::schedule).read(*of_blank).get(yejung::CODE), 9);
  EXPECT_EQ(table(Area::schedule).read(*of_blank).get(yejung::CH), Decimal(4));
}

}  // namespace
