/*
 * Adds finished loads to the total tables, and reads or clears the day's totals. DAYHAB and MONHAB
 * keep their totals in the first record that is not deleted; add_loads needs that record to exist,
 * which ensure_record provides, while the day readers and clear_day accept its absence. HAB has a
 * row for each mix, so its loads are grouped by key and matched with the stored rows.
 */
#include "weighing/rules/totals.h"

#include <map>

#include "platform/text/cp949.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/total_tables.h"

namespace weighing {
using text::Decimal;

namespace {

// Returns 0 when no live record exists; callers test for that value.
store::RecNo first_live(const store::Table& t) {
  for (const auto& r : t.rows())
    if (!r.deleted()) return r.recno();
  return 0;
}

// Ordered by code, then type, as std::map needs. Where HAB is not kept by design code, code stays
// 0 and the type alone decides.
struct HabKey {
  long long code;
  std::string type;
  friend auto operator<=>(const HabKey&, const HabKey&) = default;
};

void add_to_hab(store::Table& hab, const std::vector<LoadDone>& loads, const Variant& v) {
  std::map<HabKey, Sums> by_mix;
  // The map sorts its keys, so this list keeps the order of the loads for appending: mixes B, A, B
  // give two rows, B first with both its loads summed.
  std::vector<HabKey> first_seen;
  for (const auto& l : loads) {
    HabKey key{v.hab_by_design_code ? l.design_code : 0, std::string(text::trim(l.type))};
    auto [it, fresh] = by_mix.try_emplace(key);
    if (fresh) first_seen.push_back(key);
    it->second += l.sums;
  }
  std::map<HabKey, store::RecNo> rows;
  for (const auto& r : hab.rows()) {
    if (r.deleted()) continue;
    // The stored type goes back to code page 949 because the loads' keys hold such bytes.
    HabKey key{v.hab_by_design_code ? static_cast<long long>(r[hab::SNO]) : 0, text::to_cp949(r[hab::TYPE])};
    // try_emplace keeps the first row when two share a key, so that one receives the sums.
    rows.try_emplace(key, r.recno());
  }
  for (const auto& key : first_seen) {
    const Sums& s = by_mix[key];
    auto add = [&](store::Row& r) {
      r[hab::M3] += s.m3;
      for (Material m : v.totalled) r[hab::total(m)] += s[m];
    };
    if (auto at = rows.find(key); at != rows.end()) {
      hab.update(at->second, add);
      continue;
    }
    hab.append([&](store::Row& r) {
      if (v.hab_by_design_code) r[hab::SNO] = static_cast<int>(key.code);
      r[hab::TYPE] = text::from_cp949(key.type);
      add(r);
    });
  }
}

}  // namespace

void ensure_record(store::Table& t) {
  if (first_live(t) == 0) t.append([](store::Row&) {});
}

void add_loads(const TotalTables& t, const std::vector<LoadDone>& loads, const Variant& v, text::Date day,
               double last_time) {
  // Without loads, the date and the carried batch time stay as they were.
  if (loads.empty()) return;
  Sums all;
  for (const auto& l : loads) all += l.sums;
  add_to_hab(t.hab, loads, v);
  t.dayhab.update(first_live(t.dayhab), [&](store::Row& r) {
    r[dayhab::TM3] += all.m3;
    for (Material m : v.totalled) r[dayhab::total(m)] += all[m];
    r[dayhab::TT5] = to_decimal(last_time, 2);
  });
  t.monhab.update(first_live(t.monhab), [&](store::Row& r) {
    r[monhab::MDATE] = day;
    r[monhab::MTM3] += all.m3;
    for (Material m : v.totalled) r[monhab::total(m)] += all[m];
  });
}

Sums day_totals(const store::Table& dayhab, const Variant& v) {
  Sums s;
  store::RecNo n = first_live(dayhab);
  if (n == 0) return s;
  store::Row r = dayhab.read(n);
  s.m3 = r[dayhab::TM3];
  for (Material m : v.totalled) s[m] = r[dayhab::total(m)];
  return s;
}

double carried_time(const store::Table& dayhab) {
  store::RecNo n = first_live(dayhab);
  return n == 0 ? 0 : dayhab.read(n).get(dayhab::TT5).to_double();
}

void clear_day(store::Table& dayhab, const Variant& v) {
  store::RecNo n = first_live(dayhab);
  if (n == 0) return;
  dayhab.update(n, [&](store::Row& r) {
    r[dayhab::TM3] = Decimal{};
    // Goes through day_fields rather than totalled, so a day field that no load adds to is zeroed
    // too; has() passes over a field the table lacks.
    for (Material m : v.day_fields)
      if (r.has(names(m).day)) r[dayhab::total(m)] = Decimal{};
    r[dayhab::TT5] = Decimal{};
  });
}

}  // namespace weighing
