// The truck reports: 차 량 별 (each truck's loads of the period and the month, its returned and
// deleted loads, and its water trips) and 차량상세 (each truck per customer, site and mix).
#include <fmt/format.h>

#include "common/model/chek.h"
#include "common/model/plant.h"
#include "common/model/songjang.h"
#include "common/model/wator.h"
#include "common/rules/report_build.h"
#include "common/rules/reports.h"

namespace common {
namespace {
using build::by;
using model::Chek;
using text::Decimal;
using F = store::Field<Decimal>;
using N = store::Field<int>;

bool is(const TicketFacts& t, Chek c) { return t.chek == static_cast<int>(c); }

/// A sum of m³ and a count of tickets.
struct Tally {
  Decimal m3;
  int n = 0;
  void add(const TicketFacts& t) {
    m3 += t.lube;
    ++n;
  }
};

struct Water {
  int last_day = 0, month = 0;
};

/// Water trips of each truck and driver, in their order: of the period's last day and of all the
/// period's days. The month's days before the period are no trips of it.
std::map<std::string, std::pair<store::Row, Water>> water_trips(const ReportSources& in) {
  std::map<std::string, std::pair<store::Row, Water>> trucks;
  auto key = by({"CNO", "NAME"});
  const auto& period = in.month.period;
  for (const auto& day : in.water)
    for (const auto& w : day.rows) {
      text::Date on = wator::date_of(w, day.day);
      if (!period.contains(on)) continue;
      auto& [row, trips] = trucks.try_emplace(key(w), w, Water{}).first->second;
      int n = w.get(wator::WA_NUGE1);
      if (on == period.last) trips.last_day += n;
      trips.month += n;
    }
  return trucks;
}

std::vector<store::FieldSpec> truck_columns(const MonthTable& m) {
  const auto defaults = songjang::fields();
  std::vector<store::FieldSpec> cols = {build::like("CNO", m.tickets, defaults),
                                        build::like("NAME", m.tickets, defaults),
                                        build::like("LUBE", m.tickets, defaults)};
  for (auto [m3, n] : {std::pair{"출하량", "회전수"},
                       {"회차량", "회차수"},
                       {"총출하량", "총_회전수"},
                       {"삭제량", "삭제수"}}) {
    cols.push_back(build::m3(m3));
    cols.push_back(build::tally(n));
  }
  for (auto n : {"월_회전수", "da_nuge", "mo_nuge", "회전_1", "회전_2"}) cols.push_back(build::tally(n));
  return cols;
}

void put(store::Row& row, const char* m3, const char* n, const Tally& t) {
  row[F{m3}] = t.m3;
  row[N{n}] = t.n;
}

/// One truck's figures from its tickets of the month (those with m³ only).
struct Truck {
  Tally shipped, returned, total, deleted;
  int month = 0, plant_trips[2] = {0, 0};

  void add(const TicketFacts& t, const Period& period) {
    if (t.counts) ++month;
    if (!period.contains(t.day)) return;
    if (t.counts) {
      shipped.add(t);
      ++plant_trips[t.plant - 1];
    }
    if (is(t, Chek::returned)) returned.add(t);
    if (!is(t, Chek::deleted)) total.add(t);
    if (is(t, Chek::deleted)) deleted.add(t);
  }

  void put_into(store::Row& row) const {
    put(row, "출하량", "회전수", shipped);
    put(row, "회차량", "회차수", returned);
    put(row, "총출하량", "총_회전수", total);
    put(row, "삭제량", "삭제수", deleted);
    row[N{"월_회전수"}] = month;
    row[N{"da_nuge"}] = 0;
    row[N{"mo_nuge"}] = 0;
    row[N{"회전_1"}] = plant_trips[0];
    row[N{"회전_2"}] = plant_trips[1];
  }
};

/// The trucks' trips of the period by plant, one bar a truck.
ChartData truck_chart(const store::Result& rows) {
  ChartData c{.kind = ChartKind::stacked_bars, .width = 3, .decimals = 0};
  c.series = {{"1호기", {}}, {"2호기", {}}};
  for (const auto& r : rows.rows()) {
    c.labels.push_back(r.get(songjang::CNO));
    c.series[0].values.push_back(r.get(N{"회전_1"}));
    c.series[1].values.push_back(r.get(N{"회전_2"}));
  }
  return c;
}

}  // namespace

Report by_truck(const ReportSources& in) {
  const MonthTable& m = in.month;
  Report r{.number = 5, .rows = store::Result(truck_columns(m), "myResult")};
  // Tickets without m³ take part in nothing here: a truck is not charged a trip for them. The
  // totals are the last day's, public-sector m³ included, so that the private part stays true.
  auto with_m3 = [&m](std::size_t i) { return !m.facts[i].lube.is_zero(); };
  for (const auto& t : m.facts) {
    if (t.lube.is_zero() || !t.counts || t.day != m.period.last) continue;
    r.lube_total += t.lube;
    if (t.public_sector) r.ga_total += t.lube;
    ++r.trips;
  }
  build::Groups trucks(m.tickets, {"CNO", "NAME"}, with_m3);
  std::vector<Truck> figures(trucks.size());
  trucks.each([&](std::size_t t, std::size_t g) { figures[g].add(m.facts[t], m.period); });
  for (std::size_t g = 0; g < trucks.size(); ++g) {
    store::Row& row = r.rows.add();
    build::carry(row, m.tickets[trucks.first(g)], {"CNO", "NAME", "LUBE"});
    figures[g].put_into(row);
  }
  // Each truck's first row takes its water trips; the last driver listed under a number wins.
  for (const auto& [key, water] : water_trips(in)) {
    const auto& [w, trips] = water;
    store::Row* row = nullptr;
    for (auto& candidate : r.rows.rows())
      if (candidate.get(songjang::CNO) == w.get(wator::CNO)) {
        row = &candidate;
        break;
      }
    if (!row) {
      row = &r.rows.add();
      build::carry(*row, w.record(), {"CNO", "NAME"});
    }
    (*row)[N{"da_nuge"}] = trips.last_day;
    (*row)[N{"mo_nuge"}] = trips.month;
  }
  r.chart = truck_chart(r.rows);
  return r;
}

Report truck_detail(const ReportSources& in) {
  const MonthTable& m = in.month;
  const auto defaults = songjang::fields();
  const build::Names carried = {"CNO", "NAME", "SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP"};
  std::vector<store::FieldSpec> cols;
  for (auto f : carried) cols.push_back(build::like(f, m.tickets, defaults));
  cols.insert(cols.end(), {build::m3("출하량"), build::tally("회전수"), build::m3("월_출하량"),
                           build::tally("월_회전수"), build::like("LUBE", m.tickets, defaults)});
  Report r{.number = 8, .rows = store::Result(cols, "myResult")};
  build::Names with_lube = carried;
  with_lube.push_back("LUBE");
  build::Groups groups(m.tickets, {"CNO", "SCODE", "HCODE", "BCODE", "NAME"});
  std::vector<build::Figure> figures;
  for (const char* f : {"출하량", "회전수", "월_출하량", "월_회전수"})
    figures.push_back({build::column(r.rows, f), std::vector<Decimal>(groups.size())});
  groups.each([&](std::size_t i, std::size_t g) {
    const TicketFacts& t = m.facts[i];
    if (!t.counts) return;
    figures[2].of[g] += t.lube;
    figures[3].of[g] += 1;
    if (!m.period.contains(t.day)) return;
    figures[0].of[g] += t.lube;
    figures[1].of[g] += 1;
  });
  build::Carry(with_lube, r.rows).rows(r.rows, m.tickets, groups, figures);
  r.lube_total = in.figures.period;
  r.ga_total = in.figures.period_public;
  return r;
}

}  // namespace common
