// The tables the invoice list and a run leave: the day invoice file of a day with no invoice,
// the designation a looked-up design gives, and the day totals with every field of the plant.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/store/table.h"
#include "tests/support/temp_dir.h"
#include "weighing/rules/design_row.h"
#include "weighing/rules/install.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/plant_tables.h"
#include "weighing/rules/total_tables.h"
#include "weighing/rules/totals.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;
using text::Decimal;

// Opening the invoices of a day without any must yield one row rather than an empty table. The
// freshly installed folder has no file for 4 January, so the opening has to make it.
TEST(DayInvoices, ADayWithNoInvoiceGetsOneRowFilledAsThePlantFillsIt) {
  for (int plant : {1, 2}) {
    SCOPED_TRACE(plant);
    const Variant& v = variant_of(plant);
    testing_support::TempDir dir;
    std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
    install(dir.path(), dir.path(), {});
    host::Site site = host::Site::read(dir.path());
    host::Drives drives(site);
    Places places(drives);
    store::Workspace ws;
    open_plant_tables(ws, places, v);
    open_staging(ws, places, v);
    store::Table& day_file = open_day_invoices(ws, places, v, text::Date(2026, 1, 4), false);
    // An assertion, since the checks below read record 1.
    ASSERT_EQ(day_file.rows().size(), 1u);
    store::Row row = day_file.read(1);
    EXPECT_EQ(row.get(song_data::MSX), "1");
    // PP row 1 holds 4 % on S1: plant 2 copies it into the empty row, plant 1 leaves it blank.
    EXPECT_EQ(row.number(row.schema().find("MOISS1")), plant == 1 ? Decimal() : Decimal::from_units(400, 2));
  }
}

TEST(Designations, KeepTheSizeAsStoredAndAlignTheNumbers) {
  auto schema = store::Schema::from_specs(mdesign::fields());
  // The size is a text and keeps its stored blank, while strength is right-aligned to three places
  // and slump to two: 80 becomes " 80" and 8 becomes " 8".
  struct {
    const char* size;
    int strength, slump;
    const char* designation;
  } cases[] = {{" 8", 240, 12, " 8-240-12"}, {"25", 240, 8, "25-240- 8"}, {"40", 80, 12, "40- 80-12"}};
  for (const auto& c : cases) {
    store::Row r(schema);
    r[mdesign::GMAX] = std::string(c.size);
    r[mdesign::HCGD] = c.strength;
    r[mdesign::SLMP] = c.slump;
    EXPECT_EQ(designation(r), c.designation);
  }
}

TEST(DayTotals, CarryEveryFieldOfThePlantAndAResetZeroesThemAll) {
  // The order of the names counts, as the vectors are compared element by element. Plant 2 has
  // hg4, hg5, hs3 and ha4 in addition to plant 1's fifteen fields.
  struct {
    int plant;
    std::vector<std::string> fields;
  } cases[] = {
      {1,
       {"tm3", "hg1", "hg2", "hg3", "hs1", "hs2", "hc1", "hc2", "hc3", "hw1", "hw2", "ha1", "ha2", "ha3",
        "tt5"}},
      {2,
       {"tm3", "hg1", "hg2", "hg3", "hg4", "hg5", "hs1", "hs2", "hs3", "hc1", "hc2", "hc3", "hw1", "hw2",
        "ha1", "ha2", "ha3", "ha4", "tt5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plant);
    const Variant& v = variant_of(c.plant);
    std::vector<std::string> names;
    for (const auto& f : dayhab::fields(v)) names.push_back(f.name);
    EXPECT_EQ(names, c.fields);

    testing_support::TempDir dir;
    ASSERT_TRUE(store::Table::create_with_rows(
        dir / "DAYHAB.DBF", dayhab::fields(v), [](std::vector<store::Row>& rows, const store::Row& blank) {
          rows.push_back(blank);
          // Each field starts at 7, so one that clear_day leaves out would keep a value other than
          // zero and be named in the failure.
          for (int k = 0; k < static_cast<int>(blank.schema().fields().size()); ++k)
            rows.back().set_value(k, Decimal(7));
        }));
    auto dayhab = store::Table::open(dir / "DAYHAB.DBF", store::Mode::exclusive);
    clear_day(*dayhab, v);
    store::Row r = dayhab->read(1);
    for (const auto& name : c.fields) EXPECT_EQ(r.number(r.schema().find(name)), Decimal()) << name;
  }
}

}  // namespace
}  // namespace weighing
