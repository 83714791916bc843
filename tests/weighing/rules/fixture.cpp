#include "tests/weighing/rules/fixture.h"

namespace weighing::testing {
using text::Decimal;

MemoryDesigns::MemoryDesigns() {
  auto schema = store::Schema::from_specs(mdesign::fields());
  for (int code : {1001, 1}) {
    using namespace mdesign;
    store::Row& r = rows_.emplace_back(schema);
    r[CODE] = code;
    r[GMAX] = std::string("25");
    r[HCGD] = 240;
    r[SLMP] = 15;
    r[GRAVEL[0]] = Decimal(600);
    r[GRAVEL[1]] = Decimal(400);
    r[SAND] = Decimal(400);
    r[SAND2] = Decimal(300);
    r[CEMENT] = Decimal(300);
    r[WATER] = Decimal(170);
    r[ADM] = Decimal::from_units(250, 2);
  }
}

RunSettings plain_settings(const Variant& v) {
  RunSettings s;
  s.start = "0000";
  s.end = "2400";
  s.dilution1 = s.dilution2 = 1;
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    s.step[static_cast<std::size_t>(i)] =
        m >= Material::AD1 ? Decimal::from_units(1, 2) : Decimal(m >= Material::C1 ? 1 : 5);
  }
  s.lines_per_page = 60;
  s.first_batch = 1;
  s.r1 = 100;
  s.r2 = 0;
  if (v.ratio_from_rand) s.ratio_text = "100/0";
  std::vector<int> mapping = mdesign::installed_mapping();
  std::copy(mapping.begin(), mapping.end(), s.mapping.begin());
  s.source = "W1";
  s.mode = "W1/W2";
  s.interval = 47;
  Corrections wet{};
  wet.sand_in_gravel[0][0] = Decimal(5);
  wet.gravel_in_sand[0][0] = Decimal(3);
  wet.moist_sand[0] = Decimal(5);
  s.bands = {{1, "0000", 0, {}}, {2, "1200", 1200, wet}, {3, "2400", 2400, {}}};
  for (int m3 : {2, 3, 4})
    s.splits.push_back({Decimal(m3), m3 == 4 ? std::vector<Decimal>{Decimal(2), Decimal(2)}
                                             : std::vector<Decimal>{Decimal(m3)}});
  return s;
}

Invoice invoice(store::RecNo n, std::string time, std::string bcode, long long m3_hundredths) {
  Invoice i{n, std::move(time), std::move(bcode), Decimal::from_units(m3_hundredths, 2), "1234", {}};
  i.bcode.resize(6, ' ');
  return i;
}

}  // namespace weighing::testing
