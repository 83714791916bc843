// A long seeded run of entries, replies, issues by hand, removals and clearings on both plants,
// checked against a plain model of the queues after every step: the books must balance, the
// ticket numbers run without a gap, and no load is issued twice, duplicated or lost.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/ticket_counts.h"
#include "tests/station/rules/plant.h"

using model::Area;
using station::Road;
using text::Decimal;

namespace {

/// Slots 1 to 5 of a queue: a load's truck, "m" for a mortar batch, "-" for an empty slot.
using Slots = std::array<std::string, 6>;  // index 0 unused

// Each step is played twice, once on the real queues and once on the plain slot model, and the two
// are compared. The truck numbers come from one running counter, so a truck names one load
// throughout the run and can serve as its identity in the queues and in the tickets.
class RandomRun : public testing::Test, public PlantFixture {
 protected:
  // The fixed seed makes a failing step number repeatable with the same standard library. Adding,
  // dropping or reordering a pick() changes every step after it.
  std::mt19937 rng{20260105};
  Slots model[2];
  // Trucks entered with a mortar batch behind them. Entries stay here after the load has left,
  // which does no harm because truck numbers do not repeat.
  std::set<std::string> mortar_loads;
  int next_truck = 1000;

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  Slots seen(int p) {
    Slots out;
    out.fill("-");
    auto& q = shipping->queue(p);
    for (int s = 1; s <= 5; ++s) {
      store::Row r = q.slot(s);
      // An empty slot is known by order code 0, and that test comes first, so "m" stands for an
      // occupied slot whose mark says companion.
      out[s] = r.get(ch_ip::CODE) == 0 ? "-" : q.mark(s).companion ? "m" : r.get(ch_ip::CNO);
    }
    return out;
  }
  static void shift_out(Slots& m, int s) {
    for (int k = s; k < 5; ++k) m[k] = m[k + 1];
    m[5] = "-";
  }

  void enter(int p) {
    Slots& m = model[p - 1];
    int free = 0;
    // The search ends at slot 4, which keeps m[free + 1] inside the five slots. Slot 5 is filled
    // only by a mortar batch whose load went into slot 4.
    for (int s = 1; s <= 4 && !free; ++s)
      if (m[s] == "-") free = s;
    // The random pick is drawn last, so a full queue or an occupied next slot draws no number
    // here.
    bool mortar = free && m[free + 1] == "-" && pick(0, 3) == 0;
    std::string truck = std::to_string(++next_truck);
    if (mortar) {
      // The mortar is written into the queue rows before load() runs, so that the entry finds it
      // there: the mix on the load's row, a volume on the row behind it.
      auto& queue = table(shipping->queue(p).traits().queue);
      queue.update(free, [](store::Row& r) {
        r[ch_ip::MOLTAL] = "3";
        r[ch_ip::MOLLUBE] = Decimal(1);
        r[ch_ip::LUBE] = Decimal(5);
        r[ch_ip::M_BCODE] = "9-013";
      });
      queue.update(free + 1, [](store::Row& r) { r[ch_ip::LUBE] = Decimal(1); });
    }
    int code = pick(1, 6);
    // An order with nothing left makes the entry ask. The answer no turns it down, and a customer
    // code starting with 2 is turned down whatever the answer.
    bool past = order(code).get(yejung::JAN) <= Decimal(0);
    bool refused = past && order(code).get(yejung::SCODE).starts_with("2");
    op.answers = {pick(0, 1) == 1};
    // Copied before load(), which may use the answer up.
    bool yes = op.answers.front();
    int slot = load(p, code, truck);
    bool expected = free && !refused && (!past || yes);
    ASSERT_EQ(slot, expected ? free : 0) << "entry of " << code;
    if (!expected) {
      // The entry failed, so the mortar mark is blanked again. Left in place, it would give the
      // next load entered in this slot a batch the model knows nothing of.
      if (mortar)
        table(shipping->queue(p).traits().queue).update(free, [](store::Row& r) { r[ch_ip::MOLTAL] = ""; });
      return;
    }
    m[free] = truck;
    if (pick(0, 7) == 0)  // nothing to print: every issue of it is refused until it leaves by hand
      shipping->queue(p).change_load(shipping->queue(p).load_in(slot), [](store::Row& r) {
        r[ch_ip::S_LUBE] = Decimal(0);
        r[ch_ip::MOLLUBE] = Decimal(0);
      });
    if (mortar) {
      m[free + 1] = "m";
      mortar_loads.insert(truck);
    }
  }

  void reply(int p) {
    static const char* const messages[] = {"B", "N", "BN", "BBN", "E", "BNN"};
    const char* message = messages[pick(0, 5)];
    // This panel is on line for each message and separate from state.panel, which the run toggles.
    // Replies therefore act even while by_hand() sees the plant as off line.
    station::PanelState panel{.online = true, .batches = 0};
    auto timing = pick(0, 1) ? station::TicketTiming::at_finish : station::TicketTiming::at_first_batch;
    station::handle_message(message, station::plant_traits(p), timing, panel, *shipping, clock);
    for (const char* c = message; *c; ++c)
      if (*c == 'N') shift_out(model[p - 1], 1);
  }

  void by_hand(int p) {
    int s = pick(1, 4);
    Road road = static_cast<Road>(pick(0, 3));
    bool online = state.panel[p - 1].online;
    const auto& mark = shipping->queue(p).mark(s);
    // Copied out before by_hand(), since mark is a reference into the queue that the call may
    // change.
    bool had = mark.ticket.has_value(), batch = mark.companion;
    auto before = table(Area::tickets).count();
    shipping->by_hand(p, s, road);
    bool grew = table(Area::tickets).count() > before;
    bool refused_first = (road == Road::confirm_online || road == Road::manual) && (had || batch);
    bool removes =
        road == Road::no_batching || road == Road::confirm_offline || (road == Road::manual && !online);
    Slots& m = model[p - 1];
    // The model follows the outcome, not the road alone. A load with no print volume on the
    // confirm_offline road has no ticket and gets none, so it stays; with a ticket from before, or
    // a new one, it leaves.
    if (!refused_first && removes && (m[s] == "-" || m[s] == "m" || had || grew)) shift_out(m, s);
  }

  void remove(int p) {
    int s = pick(1, 5);
    // Removal takes out one slot. After a mortar load goes, its batch moves up into the freed slot
    // and waits there by itself.
    shipping->queue(p).remove(s);
    shift_out(model[p - 1], s);
  }

  void clear(int p) {
    int s = pick(1, 4);
    Slots& m = model[p - 1];
    // Clearing empties slots in place and moves nothing up. A mortar load takes the slot behind it
    // along, and this must be looked up before m[s] is overwritten.
    if (mortar_loads.count(m[s])) m[s + 1] = "-";
    m[s] = "-";
    shipping->queue(p).clear(s);
  }

  void check_tickets() {
    std::set<std::string> trucks;
    auto rows = table(Area::tickets).rows();
    for (const auto& t : rows) {
      // Tickets are appended and stay, so record n must carry number n.
      ASSERT_EQ(t.get(songjang::CONO), static_cast<int>(t.recno())) << "numbers run without a gap";
      std::string truck = t.get(songjang::CNO);
      ASSERT_FALSE(truck.empty()) << "a mortar batch got a ticket";
      ASSERT_TRUE(trucks.insert(truck).second) << "load " << truck << " issued twice";
    }
  }
};

TEST_F(RandomRun, TheBooksBalanceAndEveryLoadIsIssuedOnceOrStillWaits) {
  // Orders 3, 5 and 6 are small enough to run out early, which brings the question about going
  // past the schedule, and for order 6 the refusal.
  orders({{.code = 1, .ye = "400"},
          {.code = 2, .ye = "300"},
          {.code = 3, .ye = "30"},
          {.code = 4, .ye = "200"},
          {.code = 5, .ye = "12"},
          {.code = 6, .scode = "200500", .ye = "20"}});
  session->issue.print = false;
  for (auto& m : model) m.fill("-");
  for (int step = 0; step < 3000; ++step) {
    int p = pick(1, 2);
    // Out of ten draws three enter, three reply, and one each goes to an issue by hand, a removal,
    // a clearing and a switch of the panel between on and off line.
    switch (pick(0, 9)) {
      case 0:
      case 1:
      case 2:
        enter(p);
        break;
      case 3:
      case 4:
      case 5:
        reply(p);
        break;
      case 6:
        by_hand(p);
        break;
      case 7:
        remove(p);
        break;
      case 8:
        clear(p);
        break;
      default:
        state.panel[p - 1].online = !state.panel[p - 1].online;
    }
    ASSERT_EQ(seen(1), model[0]) << "step " << step;
    ASSERT_EQ(seen(2), model[1]) << "step " << step;
    check_tickets();
    // A failed ASSERT in a helper leaves that helper alone, so the run has to be stopped here at
    // the first bad step.
    if (HasFatalFailure()) return;
  }
  std::map<int, std::pair<Decimal, int>> counted;
  for (const auto& t : table(Area::tickets).rows())
    if (common::counts(t)) {
      auto& [m3, loads] = counted[t.get(songjang::CODE)];
      m3 += t.get(songjang::LUBE);
      ++loads;
    }
  for (const auto& o : table(Area::schedule).rows()) {
    // An order without counted tickets gets a fresh zero entry here and must show zero volume and
    // zero loads.
    auto [m3, loads] = counted[o.get(yejung::CODE)];
    EXPECT_EQ(o.get(yejung::CH), m3) << o.get(yejung::CODE);
    EXPECT_EQ(o.get(yejung::NUGE), loads) << o.get(yejung::CODE);
    EXPECT_EQ(o.get(yejung::JAN), o.get(yejung::YE) - m3) << o.get(yejung::CODE);
  }
  // Guards against a run in which nearly everything was refused and the checks above compared next
  // to nothing.
  EXPECT_GT(table(Area::tickets).count(), 200u);
}

}  // namespace
