// The invented days of the sample plant: orders, their tickets and the water trips.
#include <fmt/format.h>

#include <algorithm>

#include "common/model/chek.h"
#include "common/model/plant.h"
#include "common/model/songjang.h"
#include "common/model/wator.h"
#include "common/model/yejung.h"
#include "tools/mkplant/random.h"
#include "tools/mkplant/sample.h"

namespace mkplant {
namespace {
using text::Decimal;

// The pointers lead into the Masters the order was drawn from, which must outlive it and stay
// unchanged.
struct Order {
  const Coded* customer;
  const Coded* site;
  const SampleMix* mix;
  const Coded* aggregate;
  const Coded* cement;
  Decimal ye;
  int start;    ///< minutes after midnight of the file's day
  int spacing;  ///< minutes between loads
};

/// Concrete mixes take orders; the mortar mixes (strength "1:n") are only added to loads.
bool is_mortar(const SampleMix& m) { return m.parts.strength.starts_with("1:"); }

// Redraws until the mix is no mortar, so the masters need at least one concrete mix or this never
// ends. The sequence of draws is part of the result: the braces evaluate from left to right, and
// moving a draw changes everything drawn after it.
Order draw_order(const Masters& m, Random& r, bool night) {
  const SampleMix* mix;
  do mix = &r.pick(m.mixes);
  while (is_mortar(*mix));
  int start = night ? r.between(21 * 60, 23 * 60) : r.between(7 * 60, 15 * 60);
  return {&r.pick(m.customers), &r.pick(m.sites),           mix,   &r.pick(m.aggregates),
          &r.pick(m.cements),   Decimal(r.between(12, 80)), start, r.between(8, 25)};
}

// Writes an order as yet unshipped: shipped amount and load count are zero and the remainder
// equals the amount ordered. past_day counts the loads in afterwards.
store::Row order_row(const std::shared_ptr<const store::Schema>& s, int code, const Order& o) {
  using namespace yejung;
  store::Row row(s);
  model::Designation d = model::designation(o.mix->parts, model::Derivation::picked);
  row[CODE] = code;
  row[SCODE] = o.customer->code;
  row[SAHO] = o.customer->name;
  row[S_TEL] = o.customer->tel;
  row[S_GER] = o.customer->remark;
  row[HCODE] = o.site->code;
  row[HYUN] = o.site->name;
  row[H_TEL] = o.site->tel;
  row[S_HYUN] = o.site->remark;
  row[GNO] = o.aggregate->code;
  row[GOL] = o.aggregate->name;
  row[SNO] = o.cement->code;
  row[SIMEN] = o.cement->name;
  row[BCODE] = o.mix->code;
  row[BHAP] = d.type;
  row[HONHWA] = d.honhwa.value_or("");
  row[YE] = o.ye;
  row[CH] = Decimal(0);
  row[JAN] = o.ye;
  row[NUGE] = 0;
  row[PRT] = 0;
  row[SPC_TIME] = o.spacing;
  row[HON] = 0;
  return row;
}

/// Mostly valid tickets, and a few of every correction.
int draw_status(Random& r) {
  // 82 in 100 get status 0. The 18 values left fall evenly on 1 to 6, three each: p = 90 gives 1 +
  // 8 % 6 = 3.
  int p = r.below(100);
  if (p < 82) return 0;
  return 1 + (p - 82) % 6;
}

// `order` is an index into the day's orders, and equally into its schedule rows. `minute` counts
// from the file's day and can pass 1440 for a night order.
struct Load {
  int order;
  int minute;
  Decimal lube;
};

/// Six m³ a truck, the rest on the last one.
std::vector<Load> loads_of(const std::vector<Order>& orders) {
  std::vector<Load> loads;
  for (int i = 0; i < static_cast<int>(orders.size()); ++i) {
    Decimal left = orders[i].ye;
    // An order of 20 becomes loads of 6, 6, 6 and 2, each `spacing` minutes after the one before.
    for (int n = 0; !left.is_zero(); ++n) {
      Decimal lube = left < Decimal(6) ? left : Decimal(6);
      loads.push_back({i, orders[i].start + n * orders[i].spacing, lube});
      left -= lube;
    }
  }
  // Stable, so loads of the same minute keep the sequence of their orders and the ticket numbers
  // come out the same with any library.
  std::stable_sort(loads.begin(), loads.end(),
                   [](const Load& a, const Load& b) { return a.minute < b.minute; });
  return loads;
}

// Wraps at midnight: minute 1500 gives "0100". The caller moves the date on separately.
std::string hhmm(int minute) { return fmt::format("{:02}{:02}", minute / 60 % 24, minute % 60); }

/// A ticket with a mortar added: plant digit 3 or 4 and the mortar mix behind it.
void add_mortar(store::Row& t, const Masters& m, Random& r) {
  using namespace songjang;
  // The masters must hold at least one mortar mix, because picking from an empty list divides by
  // zero.
  std::vector<const SampleMix*> mortars;
  for (const auto& mix : m.mixes)
    if (is_mortar(mix)) mortars.push_back(&mix);
  const SampleMix* mix = r.pick(mortars);
  std::string type = model::designation(mix->parts, model::Derivation::picked).type;
  // Reads the plant already on the ticket, so BNO must be set beforehand: 1 becomes 3 and 2
  // becomes 4.
  t[BNO] = std::to_string(model::plant_of(t[BNO].get()) + 2);
  t[MOLTAL] = model::mortar_ratio(type);
  t[M_BCODE] = mix->code;
  t[M_BHAP] = type;
  t[MOLLUBE] = Decimal::from_units(50, 2);
}

std::vector<store::Row> water_rows(const Masters& m, text::Date day, Random& r) {
  auto s = store::Schema::from_specs(wator::fields());
  std::vector<store::Row> rows;
  int trucks = r.between(2, 4);
  for (int i = 0; i < trucks; ++i) {
    // Takes trucks from the end of the list, so none appears twice in a day. Up to four are used,
    // so the masters need at least four.
    const Coded& truck = m.trucks[m.trucks.size() - 1 - static_cast<std::size_t>(i)];
    store::Row& w = rows.emplace_back(s);
    w[wator::CNO] = truck.code;
    w[wator::NAME] = truck.name;
    w[wator::WA_NUGE1] = r.between(1, 8);
    w[wator::CHECK] = r.percent(50) ? "살수" : "세륜장 청소";
    w[wator::DATE] = day;
  }
  return rows;
}

}  // namespace

SampleDay past_day(const Masters& m, text::Date day) {
  // Seeded by the day alone, so with the same masters a given date gets the same rows whichever
  // day the plant is installed.
  Random r(static_cast<std::uint64_t>(day.julian()));
  std::vector<Order> orders;
  int count = r.between(6, 12);
  orders.reserve(count);
  bool night = r.percent(15);
  // Only the last order can be a night one, on about 15 days in 100.
  for (int i = 0; i < count; ++i) orders.push_back(draw_order(m, r, night && i == count - 1));

  SampleDay out;
  auto ys = store::Schema::from_specs(yejung::fields());
  for (int i = 0; i < count; ++i) out.schedule.push_back(order_row(ys, i + 1, orders[i]));
  auto ts = store::Schema::from_specs(songjang::fields());
  int cono = 0;
  for (const Load& load : loads_of(orders)) {
    using namespace songjang;
    // The reference stays valid because the schedule is complete before this loop and doesn't grow
    // in it.
    store::Row& order = out.schedule[static_cast<std::size_t>(load.order)];
    const Coded& truck = r.pick(m.trucks);
    int chek = draw_status(r);
    store::Row& t = out.tickets.emplace_back(ts);
    // Copies every field that order and ticket share by name. It comes before the ticket's own
    // fields, so those win where both have one.
    for (const auto& f : yejung::fields())
      if (t.has(f.name)) t.set_value(t.schema().find(f.name), order.value(order.schema().find(f.name)));
    // A load at minute 1500 belongs to the next calendar day, though its ticket stays in this
    // day's file.
    t[DATE] = day.plus_days(load.minute / (24 * 60));
    t[TIME] = hhmm(load.minute);
    t[CONO] = ++cono;
    t[CNO] = truck.code;
    t[NAME] = truck.name;
    t[LUBE] = load.lube;
    t[MOLLUBE] = Decimal(0);
    t[BNO] = std::to_string(r.between(1, 2));
    if (r.percent(6)) add_mortar(t, m, r);
    if (chek == static_cast<int>(model::Chek::plant_changed)) t[BNO] = model::other_plant(t[BNO].get());
    t[CHEK] = chek;
    t[CHEK_CONT] = std::string(model::chek_word(chek));
    // The order as the issue left it; a deleted or returned load is taken off again.
    order[yejung::NUGE] += 1;
    // The ticket records the running count and amount including its own load, even if that load is
    // taken off below. With 2 loads and 12 shipped, a returned load of 6 leaves 3 and 18 on its
    // ticket, while the order goes back to 2 and 12.
    order[yejung::CH] += load.lube;
    t[NUGE1] = order[yejung::NUGE].get();
    t[NUGE2] = order[yejung::CH].get();
    order[yejung::F_TIME] = hhmm(load.minute);
    order[yejung::F_CARNO] = truck.code;
    if (!model::counts_toward_shipped(chek)) {
      order[yejung::NUGE] -= 1;
      order[yejung::CH] -= load.lube;
    }
    // Worked out after any load is taken off: 20 ordered and 12 shipped leaves 8.
    order[yejung::JAN] = order[yejung::YE].get() - order[yejung::CH].get();
  }
  // Drawn last, so a change to the water trips leaves the orders and tickets as they were.
  out.water_trips = water_rows(m, day, r);
  return out;
}

std::vector<store::Row> todays_orders(const Masters& m, text::Date today) {
  // The factor gives today a different sequence from the one past_day would use for the same date.
  Random r(static_cast<std::uint64_t>(today.julian()) * 31);
  auto s = store::Schema::from_specs(yejung::fields());
  std::vector<store::Row> rows;
  rows.reserve(12);
  for (int i = 0; i < 12; ++i) rows.push_back(order_row(s, i + 1, draw_order(m, r, false)));
  return rows;
}

}  // namespace mkplant
