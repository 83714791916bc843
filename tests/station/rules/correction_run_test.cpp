// Tickets put right on a plant that keeps shipping: a long seeded run of issues, deletions,
// restores, reissues, plant changes, trip marks, corrections and re-routes, after each of which
// every order's shipped m³ and loads, and the day's, are those of its counted tickets, no load
// counts twice, and the ticket numbers run without a gap. And with no ticket yet, no correction
// changes anything.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/model/ch_ip.h"
#include "common/model/song_prt.h"
#include "common/rules/corrections.h"
#include "common/rules/ticket_counts.h"
#include "common/rules/totals.h"
#include "station/rules/reroute.h"
#include "tests/station/rules/plant.h"

using common::Fix;
using model::Area;
using model::Chek;
using text::Decimal;

namespace {

class CorrectionRun : public testing::Test, public PlantFixture {
 protected:
  std::mt19937 rng{20260106};
  int next_truck = 5000;
  /// The load each ticket stands for: a re-routed ticket's is that of the ticket it was sent on from.
  std::map<store::RecNo, int> load_of;

  CorrectionRun() {
    for (Area a : {Area::print_own, Area::trucks}) session->open(a);
    // Orders 3 and 4 run past their schedule: the public one is refused, the other asks.
    orders({{.code = 1, .scode = "100231", .ye = "2000"},
            {.code = 2, .scode = "100232", .ye = "2000"},
            {.code = 3, .scode = "100233", .ye = "400"},
            {.code = 4, .scode = "200500", .ye = "30"},
            {.code = 5, .scode = "100235", .ye = "2000"}});
    books.emplace(common::open_correction_books(*session));
  }

  std::optional<common::TicketBooks> books;
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  store::Row ticket(store::RecNo n) { return table(Area::tickets).read(n); }

  void issue() {
    int plant = pick(1, 2);
    static constexpr int codes[] = {1, 2, 5, 1, 2, 5, 3, 4};
    int slot = load(plant, codes[pick(0, 7)], std::to_string(++next_truck));
    if (!slot) return;
    auto& queue = shipping->queue(plant);
    // Small loads, so that the orders run past their schedule within their fields.
    queue.change_load(queue.load_in(slot), [&](store::Row& r) { r[ch_ip::S_LUBE] = Decimal(pick(1, 3)); });
    auto before = table(Area::tickets).count();
    shipping->by_hand(plant, slot, station::Road::confirm_offline);
    if (table(Area::tickets).count() > before) load_of[before + 1] = next_truck;
  }

  /// What the operator would type into the ticket form: a new volume, and now and then another
  /// customer, one the day may have no order of yet.
  void correct(store::RecNo n) {
    common::mark_ticket(*books, n, Chek::corrected);
    auto& buffer = table(Area::print_own);
    common::copy_to_buffer(buffer, ticket(n));
    buffer.update(1, [&](store::Row& b) {
      b[song_prt::LUBE] = Decimal(pick(1, 3));
      if (pick(0, 3) == 0) b[song_prt::SCODE] = "10023" + std::to_string(pick(1, 5));
      if (pick(0, 15) == 0) b[song_prt::SCODE] = "30000" + std::to_string(pick(1, 3));
      b[song_prt::CODE] = pick(1, 9);  // the typed order number moves nothing
    });
    ASSERT_TRUE(common::write_back(*books, n, buffer.read(1), op));
  }

  void reroute(store::RecNo n) {
    static const char* const digits[] = {"", "0", "1", "2", "3", "4"};
    station::RerouteTo to{
        .order = pick(1, 7), .time = pick(0, 1) ? "-" : "0930", .digit = digits[pick(0, 5)]};
    auto before = table(Area::tickets).count();
    if (station::reroute_refusal(*books, n, to)) {
      EXPECT_TRUE(to.order > 5 || !common::counts(ticket(n)) || ticket(n).get(songjang::LUBE).is_zero());
      return;
    }
    ASSERT_EQ(station::reroute(*shipping, *books, state, n, to), station::Issued::ticket);
    ASSERT_EQ(table(Area::tickets).count(), before + 1);
    store::Row fresh = ticket(before + 1);
    load_of[before + 1] = load_of[n];
    EXPECT_EQ(fresh.get(songjang::LUBE), ticket(n).get(songjang::LUBE));
    EXPECT_EQ(fresh.get(songjang::CNO), ticket(n).get(songjang::CNO));
    EXPECT_EQ(ticket(n).get(songjang::CHEK_CONT), "회차");
    EXPECT_EQ(state.selected_plant, station::reroute_plant(to.digit));
  }

  void fix(store::RecNo n) {
    Fix f = static_cast<Fix>(pick(0, 6));
    if (common::refusal(f, ticket(n))) {
      int chek = ticket(n).get(songjang::CHEK);
      EXPECT_TRUE(chek == static_cast<int>(Chek::deleted) || chek == static_cast<int>(Chek::returned));
      return;
    }
    switch (f) {
      case Fix::remove:
        common::delete_ticket(*books, n);
        break;
      case Fix::restore:
        common::restore_ticket(*books, n);
        break;
      case Fix::reroute:
        return reroute(n);
      case Fix::reissue:
        common::copy_to_buffer(table(Area::print_own), common::mark_ticket(*books, n, Chek::reissued));
        break;
      case Fix::correct:
        return correct(n);
      case Fix::plant_change:
        common::change_plant(*books, n);
        break;
      case Fix::trip_mark:
        common::mark_ticket(*books, n, Chek::trip_corrected);
        break;
    }
  }

  void check_books() {
    std::map<int, std::pair<Decimal, int>> counted;
    std::map<int, store::RecNo> counted_load;
    Decimal day_m3;
    int day_loads = 0;
    for (const auto& t : table(Area::tickets).rows()) {
      ASSERT_EQ(t.get(songjang::CONO), static_cast<int>(t.recno())) << "numbers run without a gap";
      if (!common::counts(t)) continue;
      auto [other, first] = counted_load.emplace(load_of.at(t.recno()), t.recno());
      ASSERT_TRUE(first) << "tickets " << other->second << " and " << t.recno() << " count one load";
      auto& [m3, loads] = counted[t.get(songjang::CODE)];
      m3 += t.get(songjang::LUBE);
      ++loads;
      day_m3 += t.get(songjang::LUBE);
      ++day_loads;
    }
    auto day = common::schedule_totals(table(Area::schedule).rows());
    auto plants = common::plant_totals(table(Area::tickets).rows());
    ASSERT_EQ(day.shipped, day_m3);
    ASSERT_EQ(day.loads, day_loads);
    ASSERT_EQ(plants.shipped[0] + plants.shipped[1], day_m3);
    for (const auto& o : table(Area::schedule).rows()) {
      auto [m3, loads] = counted[o.get(yejung::CODE)];
      ASSERT_EQ(o.get(yejung::CH), m3) << "order " << o.get(yejung::CODE);
      ASSERT_EQ(o.get(yejung::NUGE), loads) << "order " << o.get(yejung::CODE);
    }
  }
};

TEST_F(CorrectionRun, WithNoTicketYetNoCorrectionChangesAnything) {
  auto schedule = table(Area::schedule).rows();
  for (store::RecNo n : {0u, 1u, 2u}) {
    EXPECT_FALSE(common::ticket_at(*books, n));
    EXPECT_FALSE(common::delete_ticket(*books, n));
    EXPECT_FALSE(common::restore_ticket(*books, n));
    EXPECT_TRUE(station::reroute_refusal(*books, n, {.order = 1}));
    EXPECT_FALSE(common::write_back(*books, n, table(Area::print_own).read(1), op));
  }
  EXPECT_EQ(table(Area::tickets).count(), 0u);
  EXPECT_EQ(table(Area::schedule).rows().size(), schedule.size());
  for (std::size_t i = 0; i < schedule.size(); ++i)
    EXPECT_EQ(table(Area::schedule).rows()[i].bytes(), schedule[i].bytes());
}

TEST_F(CorrectionRun, OrdersHoldTheirCountedTicketsThroughThousandsOfCorrections) {
  session->issue.print = false;
  int corrected = 0;
  for (int step = 0; step < 4000; ++step) {
    store::RecNo count = books->copy.count();
    int roll = pick(0, 30);
    if (roll == 0) {
      books.emplace(common::open_correction_books(*session));  // the list opened again
    } else if (count == 0 || roll < 9) {
      issue();
    } else {
      fix(static_cast<store::RecNo>(pick(1, static_cast<int>(count))));
      ++corrected;
    }
    check_books();
    if (HasFailure()) {
      ADD_FAILURE() << "step " << step;
      return;
    }
  }
  EXPECT_GT(corrected, 2000);
  EXPECT_GT(table(Area::tickets).count(), 500u);
  EXPECT_GT(table(Area::schedule).rows().size(), 5u) << "a correction to a new customer made its order";
}

}  // namespace
