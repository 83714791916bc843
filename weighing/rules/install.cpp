/*
 * Creates the tables of a new installation and fills them with starting values. install sets up
 * one folder per plant variant, then the mix-design slots that are built from the seeds. Tables
 * are made through place, which creates the folder first and passes a fill callback a row list and
 * a blank row. Rows are added as copies of that blank, so they have the new table's fields before
 * any value is set.
 */
#include "weighing/rules/install.h"

#include <algorithm>
#include <map>

#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/rules/total_tables.h"

namespace weighing {
namespace fs = std::filesystem;
using Rows = std::vector<store::Row>;
using text::Decimal;

namespace {

// The scale is the number of decimal places: dec(1, 2) is 0.01.
Decimal dec(long long units, int scale) { return Decimal::from_units(units, scale); }

void place(const fs::path& path, const std::vector<store::FieldSpec>& fields,
           const std::function<void(Rows&, const store::Row&)>& fill = {}) {
  fs::create_directories(path.parent_path());
  store::Table::create_with_rows(path, fields, fill);
}

void one_row(Rows& out, const store::Row& blank, const std::function<void(store::Row&)>& set) {
  // The blank row goes in even without a setter, which is how DAYHAB and MONHAB get their single
  // empty row.
  out.push_back(blank);
  if (set) set(out.back());
}

void print_conditions(store::Row& r, const Variant& v) {
  r[etc::FDRV_NAME] = "본사";
  r[etc::C_YN] = "Y";
  r[etc::ADMULT] = "1";
  r[etc::ADMULT1] = "1";
  r[etc::START_TIME] = "0000";
  r[etc::END_TIME] = "2400";
  r[etc::HABINI] = "Y";  // a second run of a day must not count its loads twice
  if (v.etc_has_page) r[etc::PG] = 1;
}

void tolerances(store::Row& r, const Variant& v) {
  using enum Material;
  for (int i = 0; i < material_count; ++i) {
    auto m = static_cast<Material>(i);
    // Relies on the order of the Material values, with S3 the last aggregate and AD1 the first
    // admixture.
    bool aggregate = m <= S3, admixture = m >= AD1;
    r[rand1::tolerance(m)] = Decimal(aggregate || admixture ? 2 : 1);
    // Steps are 5 for aggregates, 0.01 for admixtures and 1 for the rest. None may be 0, because
    // the computation stops at a zero step for a material with a target.
    r[rand1::step(m)] = admixture ? dec(1, 2) : Decimal(aggregate ? 5 : 1);
  }
  r[rand1::KAN] = 60;
  r[rand1::BNO] = 1;
  if (v.rand_has_ratio_text) r[rand1::W1W2] = "70/30";
}

/// Morning, afternoon and the closing row; the bins run wetter after the morning's washing.
void bands(Rows& out, const store::Row& blank, const Variant& v) {
  const char* const starts[] = {"0000", "1200", "2400"};
  for (int b = 0; b < 3; ++b) {
    // Valid only within this pass, since the next emplace_back may move the rows.
    store::Row& r = out.emplace_back(blank);
    r.set(pp::TIME, std::string(starts[b]));
    r.set(pp::SX, std::string("1"));
    auto set = [&](std::string_view f, long long hundredths) {
      r.set_value(r.schema().find(f), dec(hundredths, 2));
    };
    // Values are in hundredths of a percent: gravel gets 0.50, 0.80 and 1.10 over the three rows,
    // sand 4.00, 4.50 and 5.00.
    for (int g = 0; g < v.gravel_bins; ++g) set(band_fields.moist_gravel[g], 50 + 30 * b);
    for (int s = 0; s < v.sand_bins; ++s) set(band_fields.moist_sand[s], 400 + 50 * b);
    set(band_fields.sand_in_gravel[0][0], 300 + 100 * b);
    set(band_fields.sand_in_gravel[1][0], 200);
    set(band_fields.gravel_in_sand[0][0], 200 + 50 * b);
    set(band_fields.gravel_in_sand[0][1], 100);
  }
  // Mapping, water and interval settings are written to the first row only. The reference is taken
  // after the loop, when the list no longer grows.
  store::Row& first = out.front();
  std::vector<int> mapping = mdesign::installed_mapping();
  for (int i = 0; i < material_count; ++i)
    first.set(pp::mapping(static_cast<Material>(i)), mapping[static_cast<std::size_t>(i)]);
  first.set(pp::WQC, std::string("W1"));
  first.set(pp::W1W2, std::string("W1/W2"));
  first.set(pp::LQ1, 70);
  first.set(pp::LQ2, 30);
  first.set(pp::SPC_TIME, 47);
}

/// Loads of 0.5 to 10 m³ in batches of at most 3 m³, as even as hundredths allow.
void splits(Rows& out, const store::Row& blank) {
  for (long long half = 1; half <= 20; ++half) {
    store::Row& r = out.emplace_back(blank);
    // Rounds the number of batches up: 7 m³ is 700 units, so n = 999 / 300 = 3 and each = 233.
    // Exactly 3 m³ gives 599 / 300 = 1 batch.
    long long units = half * 50, n = (units + 299) / 300, each = units / n;
    r.set(batch::BM3, dec(units, 2));
    // The last batch takes what the division left over, so the batches add up to the load exactly:
    // 2.33, 2.33 and 2.34 for 7 m³.
    for (long long k = 0; k < n; ++k) r.set(batch::BNO[k], dec(k + 1 < n ? each : units - each * (n - 1), 2));
  }
}

void plant_folder(const fs::path& work, const Variant& v) {
  fs::path dir = work / ("SUPER" + std::to_string(v.plant));
  fs::path sdbf = dir / "SDBF";
  // The variant decides the fields of most tables here, so each plant's folder must be built with
  // its own variant.
  place(sdbf / "ETC.DBF", etc::fields(v),
        [&](Rows& o, const store::Row& b) { one_row(o, b, [&](store::Row& r) { print_conditions(r, v); }); });
  place(sdbf / "RAND.DBF", rand1::fields(v),
        [&](Rows& o, const store::Row& b) { one_row(o, b, [&](store::Row& r) { tolerances(r, v); }); });
  place(sdbf / "PP.DBF", pp::fields(v), [&](Rows& o, const store::Row& b) { bands(o, b, v); });
  place(sdbf / "BATCH.DBF", batch::fields(), splits);
  place(sdbf / "REV.DBF", rev::fields());
  place(sdbf / "HAB.DBF", hab::fields(v));
  place(sdbf / "DAYHAB.DBF", dayhab::fields(v), [](Rows& o, const store::Row& b) { one_row(o, b, {}); });
  place(sdbf / "MONHAB.DBF", monhab::fields(v), [](Rows& o, const store::Row& b) { one_row(o, b, {}); });
  place(sdbf / "SUPPAN.DBF", suppan::fields());
  place(dir / "DATA" / "SUP_SONG.DBF", song_data::fields(v));
}

/// Invented amounts per m³ that grow with the strength.
void design(store::Row& r, long long code, const MixDesignSeed& s) {
  using namespace mdesign;
  long long strength = leading_number(s.strength).whole();
  // Whole-number arithmetic: strength 240 gives cement 250 + 60 * 6 / 5 = 322 and sand 820 - 30 =
  // 790.
  long long cement = 250 + (strength - 180) * 6 / 5, water = 175, sand = 820 - (strength - 180) / 2;
  long long gravel = 960;
  r[CODE] = static_cast<int>(code);
  r[GMAX] = s.size;
  r[HCGD] = static_cast<int>(strength);
  r[SLMP] = static_cast<int>(leading_number(s.slump).whole());
  r[WC] = Decimal::divide(Decimal(water * 100), Decimal(cement), 1);
  r[SA] = Decimal::divide(Decimal(sand * 100), Decimal(sand + gravel), 1);
  r[GRAVEL[0]] = Decimal(gravel * 6 / 10);
  // The second bin takes the remainder and not a rounded 40 %, so the two add up to the full
  // amount; 960 splits into 576 and 384. Sand is split the same way.
  r[GRAVEL[1]] = Decimal(gravel - gravel * 6 / 10);
  r[SAND] = Decimal(sand * 6 / 10);
  r[SAND2] = Decimal(sand - sand * 6 / 10);
  r[CEMENT] = Decimal(cement);
  r[WATER] = Decimal(water);
  // The admixture is 0.6 % of the cement: 322 kg gives 1.93 kg.
  r[ADM] = Decimal::divide(Decimal(cement * 6), Decimal(1000), 2);
  r[UTW] = Decimal(cement + water + sand + gravel);
}

void design_slots(const fs::path& folder, const std::vector<MixDesignSeed>& seeds) {
  // Slot 1 is entered beforehand, so its file is made even when no seed belongs to it. The map
  // holds pointers into seeds, which must stay in place until the files are written.
  std::map<char, std::vector<std::pair<long long, const MixDesignSeed*>>> slots{{'1', {}}};
  for (const auto& s : seeds) {
    // Accepts codes of the form "1-023" whose first character has a slot file; others are skipped
    // silently.
    if (s.code.size() != 5 || s.code[1] != '-' || !mdesign::slot_file(s.code[0])) continue;
    long long nnn = leading_number(s.code.substr(2)).whole();
    if (s.size.empty()) continue;  // mortars are added to loads, not batched here
    // Each design is stored under two codes, so it is found with or without the slot digit in
    // front: "1-023" becomes 1023 and 23.
    slots[s.code[0]].push_back({static_cast<long long>(s.code[0] - '0') * 1000 + nnn, &s});
    slots[s.code[0]].push_back({nnn, &s});
  }
  for (auto& [digit, rows] : slots) {
    auto file = mdesign::slot_file(digit);
    if (!file) continue;
    // Puts the short and long codes of a slot in one ascending order before the rows are written.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    place(folder / *file, mdesign::fields(), [&](Rows& o, const store::Row& blank) {
      for (const auto& [code, seed] : rows) design(o.emplace_back(blank), code, *seed);
    });
  }
}

}  // namespace

void install(const fs::path& work, const fs::path& drive_c, const std::vector<MixDesignSeed>& seeds) {
  plant_folder(work, variant_of(1));
  plant_folder(work, variant_of(2));
  // The design slots are written once, outside the plant folders.
  design_slots(drive_c / "morvel" / "MDBF", seeds);
}

}  // namespace weighing
