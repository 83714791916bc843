/*
 * Turns the month's ticket and water-truck rows into one row of figures per truck and driver, plus
 * a row of totals. The rows are grouped by CNO and NAME, each is added to the Figures of its
 * group, and put writes those out by column position. The totals are then summed from the finished
 * rows, so the two results agree.
 */
#include "station/rules/driver_stats.h"

#include "common/model/chek.h"
#include "common/model/field_specs.h"
#include "common/model/songjang.h"
#include "common/rules/report_build.h"
#include "station/rules/past_shipments.h"

namespace station {
namespace {
using model::Chek;
using text::Date;
using text::Decimal;
using M3 = store::Field<Decimal>;
using N = store::Field<int>;

std::vector<store::FieldSpec> fields() {
  std::vector<store::FieldSpec> out;
  for (auto* name : {"CNO", "NAME"})
    for (const auto& f : songjang::fields())
      if (f.name == name) out.push_back(f);
  // The figure fields follow CNO and NAME in the order of driver_figures. Names ending in "량" hold
  // m³ and get two decimals, the others are whole counts.
  for (std::string_view name : driver_figures) {
    bool m3 = name.ends_with("량");
    out.push_back(m3 ? model::number_field(std::string(name), 8, 2)
                     : model::number_field(std::string(name), 5));
  }
  return out;
}

/// A sum of m³ and a count of rows.
struct Tally {
  Decimal m3;
  int n = 0;
  void add(Decimal lube) {
    m3 += lube;
    ++n;
  }
};

struct Figures {
  Tally shipped, returned, all_but_deleted, deleted;
  Decimal month_m3;
  int month_trips = 0, day_far = 0, month_far = 0, day_water = 0, month_water = 0;

  void add(const store::Row& r, Date day) {
    int chek = r.get(songjang::CHEK);
    bool today = r.get(songjang::DATE) == day;
    bool shipped_status = model::counts_toward_shipped(chek);
    // Water rows bring their trips from WA_NUGE1 and leave here, so they add nothing to the load
    // figures.
    if (is_water_row(r)) {
      if (!shipped_status) return;
      int trips = r.get(WA_NUGE1);
      month_water += trips;
      if (today) day_water += trips;
      return;
    }
    Decimal lube = r.get(songjang::LUBE);
    bool far = r.get(songjang::HON) == 1;
    // The month's m³ and trips follow different tests: a load neither deleted nor of a shipped
    // status adds its m³ here but no trip below.
    if (chek != static_cast<int>(Chek::deleted)) month_m3 += lube;
    if (shipped_status) {
      month_trips += 1;
      month_far += far;
    }
    if (!today) return;
    if (shipped_status) {
      shipped.add(lube);
      day_far += far;
    }
    // The tallies overlap: a returned load of 6 m³ goes into `returned` and, by the next line,
    // into `all_but_deleted` too.
    if (chek == static_cast<int>(Chek::returned)) returned.add(lube);
    (chek == static_cast<int>(Chek::deleted) ? deleted : all_but_deleted).add(lube);
  }

  void put(store::Row& row) const {
    // Columns 0 and 1 are CNO and NAME. The four tallies fill 2 to 9 and the six single figures 10
    // to 15, so a change to this order must be made in driver_figures as well.
    int c = 2;
    auto tally = [&](const Tally& t) {
      row.set_value(c++, t.m3);
      row.set_value(c++, Decimal(t.n));
    };
    for (const Tally* t : {&shipped, &returned, &all_but_deleted, &deleted}) tally(*t);
    for (Decimal v : {month_m3, Decimal(month_trips), Decimal(day_far), Decimal(month_far),
                      Decimal(day_water), Decimal(month_water)})
      row.set_value(c++, v);
  }
};

}  // namespace

DriverStats driver_stats(const std::vector<store::Row>& rows, Date day) {
  DriverStats s{.rows = store::Result(fields(), "myResult2"), .totals = store::Result(fields(), "totals")};
  store::Row& sum = s.totals.add();
  // Zeros first, because the loop below reads each total back before adding to it.
  for (int c = 2; c < static_cast<int>(sum.schema().fields().size()); ++c) sum.set_value(c, Decimal());
  common::build::Groups trucks(common::build::records_of(rows), {"CNO", "NAME"});
  std::vector<Figures> figures(trucks.size());
  trucks.each([&](std::size_t i, std::size_t g) { figures[g].add(rows[i], day); });
  for (std::size_t g = 0; g < trucks.size(); ++g) {
    store::Row& out = s.rows.add();
    out[songjang::CNO] = rows[trucks.first(g)].get(songjang::CNO);
    out[songjang::NAME] = rows[trucks.first(g)].get(songjang::NAME);
    figures[g].put(out);
    for (int c = 2; c < static_cast<int>(out.schema().fields().size()); ++c)
      sum.set_value(c, sum.number(c) + out.number(c));
  }
  return s;
}

}  // namespace station
