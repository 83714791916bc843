#include "weighing/rules/settings.h"

#include <algorithm>

#include "platform/text/cp949.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/settings_tables.h"

namespace weighing {
using text::Decimal;

namespace {

std::vector<store::Row> live_rows(const store::Table& t) {
  std::vector<store::Row> rows = t.rows();
  std::erase_if(rows, [](const store::Row& r) { return r.deleted(); });
  return rows;
}

/// The first live record, or a blank one: an empty table reads as empty values.
store::Row first_row(const store::Table& t) {
  std::vector<store::Row> rows = live_rows(t);
  return rows.empty() ? t.blank() : rows.front();
}

std::string raw_text(const store::Row& r, const store::Field<std::string>& f) {
  int col = r.schema().find(f.name);
  return col < 0 ? std::string() : std::string(r.raw(col));
}

void read_etc(RunSettings& s, const store::Row& r) {
  s.truck_numbers = !r[etc::C_YN].starts_with("N");
  s.start = text::fit_bytes(raw_text(r, etc::START_TIME), 4);
  s.end = text::fit_bytes(raw_text(r, etc::END_TIME), 4);
  s.dilution1 = leading_number(r[etc::ADMULT]).to_double();
  s.dilution2 = leading_number(r[etc::ADMULT1]).to_double();
  std::string reset = r[etc::HABINI];
  s.reset = reset.starts_with("Y") || reset.starts_with("y");
}

void read_rand(RunSettings& s, const store::Row& r, const Variant& v) {
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    s.tolerance[static_cast<std::size_t>(i)] = r[rand1::tolerance(m)].to_double();
    s.step[static_cast<std::size_t>(i)] = r[rand1::step(m)];
  }
  s.lines_per_page = r[rand1::KAN];
  s.first_batch = r[rand1::BNO];
  if (v.ratio_from_rand) {
    s.ratio_text = raw_text(r, rand1::W1W2);
    std::tie(s.r1, s.r2) = parse_ratio(s.ratio_text);
  }
}

void read_pp(RunSettings& s, const store::Table& pp, const Variant& v) {
  std::vector<store::Row> rows = live_rows(pp);
  store::Row first = rows.empty() ? pp.blank() : rows.front();
  for (int i = 0; i < material_count; ++i)
    s.mapping[static_cast<std::size_t>(i)] = first[pp::mapping(static_cast<Material>(i))];
  s.source = first[pp::WQC];
  s.mode = first[pp::W1W2];
  if (!v.ratio_from_rand) {
    s.r1 = first[pp::LQ1];
    s.r2 = first[pp::LQ2];
  }
  int interval = first[pp::SPC_TIME];
  s.interval = interval == 0 ? 47 : interval;
  for (const auto& r : rows) {
    std::string time = raw_text(r, pp::TIME);
    s.bands.push_back({r.recno(), time, time_value(time), read_corrections(r, band_fields)});
  }
}

void read_batch(RunSettings& s, const store::Table& t) {
  std::vector<store::Row> rows = live_rows(t);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const store::Row& a, const store::Row& b) { return a[batch::BM3] < b[batch::BM3]; });
  for (const auto& r : rows) {
    BatchSplit& split = s.splits.emplace_back(BatchSplit{r[batch::BM3], {}});
    for (int k = 0; k < batch::batches_per_load; ++k)
      if (Decimal m3 = r[batch::BNO[k]]; m3 > Decimal(0)) split.batches.push_back(m3);
  }
}

}  // namespace

RunSettings read_settings(const SettingsTables& t, const Variant& v) {
  RunSettings s;
  read_etc(s, first_row(t.etc));
  read_rand(s, first_row(t.rand), v);
  read_pp(s, t.pp, v);
  read_batch(s, t.batch);
  return s;
}

std::pair<int, int> parse_ratio(std::string_view text) {
  std::size_t slash = text.find('/');
  if (slash == std::string_view::npos || slash >= 6)
    return {static_cast<int>(leading_number(text).whole()), 0};
  std::string_view after = text.substr(slash + 1, 6 - slash);
  return {static_cast<int>(leading_number(text.substr(0, slash)).whole()),
          static_cast<int>(leading_number(after).whole())};
}

int time_value(std::string_view time) { return static_cast<int>(leading_number(time).whole()); }

std::optional<std::size_t> band_of(const std::vector<Band>& bands, std::string_view time) {
  int t = time_value(time);
  for (std::size_t k = 0; k + 1 < bands.size(); ++k)
    if (bands[k].start <= t && t < bands[k + 1].start) return k;
  return std::nullopt;
}

}  // namespace weighing
