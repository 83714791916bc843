// A run stops, before it writes a wrong load, on every setting it cannot work with, and says
// which setting and which invoice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/weighing/rules/fixture.h"

namespace weighing {
namespace {
using ::testing::HasSubstr;
using text::Decimal;

// All that a case may spoil before the run. Each case builds its own Day, so one spoiled setting
// does not reach the next case.
struct Day {
  RunSettings settings;
  std::vector<Invoice> invoices;
  testing::MemoryDesigns designs;
};

// One way to spoil a day and the stop expected from it: the plant, texts the message must contain,
// the record number the list is to be placed on, and how many loads are finished before the stop.
struct Case {
  const char* what;
  int plant;
  std::function<void(Day&)> spoil;
  std::vector<std::string> says;  ///< empty: stops without a word
  store::RecNo place_on;
  std::size_t loads_before;
};

TEST(Stops, NameTheSettingAndTheInvoice) {
  auto g = [](Material m) { return static_cast<std::size_t>(index(m)); };
  // The two invoices, at 0800 and 1300, lie in different bands. A setting the whole run needs
  // stops it on invoice 1 with no load, while a fault in the second band or the second invoice
  // stops it after one load. "no batch split" alone expects record 1 although a load was already
  // made.
  const Case cases[] = {
      {"zero pivot",
       1,
       [](Day& d) { d.settings.bands[1].values.sand_in_gravel[0][0] = Decimal(100); },
       {"입도율 시간대 PP 2행", "송장 2번 (시간 1300, 배합코드 11001, 3.00 M3)"},
       2,
       1},
      {"zero pivot, own copy",
       2,
       [](Day& d) { d.invoices[1].own.sand_in_gravel[0][0] = Decimal(100); },
       {"송장의 입도율", "송장 2번"},
       2,
       1},
      {"ratio 0:0",
       1,
       [](Day& d) { d.settings.r1 = d.settings.r2 = 0, d.settings.ratio_text = "0/0"; },
       {"RAND w1w2 '0/0'", "송장 1번"},
       1,
       0},
      {"ratio 0:0, plant 2",
       2,
       [](Day& d) { d.settings.r1 = d.settings.r2 = 0; },
       {"PP lq1:lq2", "송장 1번"},
       1,
       0},
      {"step 0",
       1,
       [g](Day& d) { d.settings.step[g(Material::S2)] = Decimal(0); },
       {"RAND es2", "송장 1번"},
       1,
       0},
      {"field number 0",
       1,
       [g](Day& d) { d.settings.mapping[g(Material::G2)] = 0; },
       {"PP g2 = 0", "송장 1번"},
       1,
       0},
      {"field number past the design",
       1,
       [g](Day& d) { d.settings.mapping[g(Material::AD1)] = 99; },
       {"PP adm = 99", "(1~28)"},
       1,
       0},
      {"plant 2 maps G5 too",
       2,
       [g](Day& d) { d.settings.mapping[g(Material::G5)] = 0; },
       {"PP g5 = 0"},
       1,
       0},
      {"missing slot", 1, [](Day& d) { d.invoices[1].bcode = "51001 "; }, {"MDESIGN5", "송장 2번"}, 2, 1},
      {"slot that is no digit", 1, [](Day& d) { d.invoices[1].bcode = "A1001 "; }, {"'A'", "송장 2번"}, 2, 1},
      {"slot 0 on plant 2", 2, [](Day& d) { d.invoices[1].bcode = "0-001 "; }, {"'0'", "송장 2번"}, 2, 1},
      {"unknown water mode", 1, [](Day& d) { d.settings.mode = "W3"; }, {"PP w1w2 'W3'", "송장 1번"}, 1, 0},
      {"no such design",
       1,
       [](Day& d) { d.invoices[1].bcode = "19999 "; },
       {" 1- 9999 번 배합이 없습니다!!!"},
       2,
       1},
      {"no batch split",
       1,
       [](Day& d) { d.invoices[1].m3 = Decimal(5); },
       {"  5.00M3  벳치루베가 없습니다!!!"},
       1,
       1},
      {"no m³", 1, [](Day& d) { d.invoices[1].m3 = Decimal(0); }, {}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Variant& v = variant_of(c.plant);
    // Plant 1 writes the slot digit directly before a four-digit design number, plant 2 separates
    // the slot from a three-digit number with a dash.
    const char* code = c.plant == 1 ? "11001" : "1-001";
    Day d{testing::plain_settings(v),
          {testing::invoice(1, "0800", code, 300), testing::invoice(2, "1300", code, 300)},
          {}};
    c.spoil(d);
    testing::Sequence random({0.001});
    Record record(v, text::Date(2026, 1, 5), 60, true);
    Computed done = compute_loads({v, d.settings, d.invoices, d.designs, random}, record);
    // The assertion ends the whole test, not just this case, because the lines below dereference
    // `stop`.
    ASSERT_TRUE(done.stop);
    EXPECT_EQ(done.stop->place_on, c.place_on);
    EXPECT_EQ(done.loads.size(), c.loads_before);
    if (c.says.empty()) {
      EXPECT_EQ(done.stop->message, "");
    } else {
      EXPECT_THAT(done.stop->message, HasSubstr("작업  중지"));
    }
    for (const auto& s : c.says) EXPECT_THAT(done.stop->message, HasSubstr(s));
    // When the very first load is refused there is no last time, and the previous time must then
    // be 0.
    EXPECT_EQ(done.previous_time, done.last_time.value_or(0)) << "tt5 is the last batch written";
    // The stopped load wrote nothing: the record is that of the loads before it alone.
    std::vector<Invoice> before(d.invoices.begin(), d.invoices.begin() + static_cast<long>(c.loads_before));
    // The comparison run needs a sequence of its own that starts at the first draw. It gets the
    // same spoiled settings but only the invoices finished before the stop; where that is none, no
    // load touches the bad setting and the record holds just what it has without loads.
    testing::Sequence again({0.001});
    Record alone(v, text::Date(2026, 1, 5), 60, true);
    compute_loads({v, d.settings, before, d.designs, again}, alone);
    EXPECT_EQ(record.bytes(), alone.bytes());
  }
}

// The counterpart of the "plant 2 maps G5 too" case: a field number of 0 for G5 and a step of 0
// for S3 must not stop plant 1, though the same values stop a run for a material the plant weighs.
TEST(Stops, Plant1WeighsWithoutG5AndS3) {
  const Variant& v = variant_of(1);
  RunSettings s = testing::plain_settings(v);
  s.mapping[static_cast<std::size_t>(index(Material::G5))] = 0;
  s.step[static_cast<std::size_t>(index(Material::S3))] = Decimal(0);
  std::vector<Invoice> in{testing::invoice(1, "0800", "11001", 300)};
  testing::MemoryDesigns designs;
  testing::Sequence random({0.001});
  Record record(v, text::Date(2026, 1, 5), 60, true);
  EXPECT_FALSE(compute_loads({v, s, in, designs, random}, record).stop);
}

}  // namespace
}  // namespace weighing
