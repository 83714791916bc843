// The computation's own figures: a batch weight's draw, the grading solve with surface water,
// the water targets, and the readings of ratios and time bands.
#include <gtest/gtest.h>

#include "weighing/rules/draw.h"
#include "weighing/rules/grading.h"
#include "weighing/rules/numbers.h"
#include "weighing/rules/settings.h"
#include "weighing/rules/water.h"

namespace weighing {
namespace {
using text::Decimal;

Decimal d(long long units, int scale = 0) { return Decimal::from_units(units, scale); }

TEST(Draw, MovesWithinTheToleranceAndLandsOnTheStep) {
  struct Case {
    DrawSpec spec;
    double r;
    Decimal weight;
  } cases[] = {
      {{300, 1.5, 2, d(5), 0}, 0.3, d(455)},     // 300 thousandths, up: 452.7 → 453 → 455
      {{300, 1.5, 2, d(5), 0}, 0.3011, d(445)},  // 301, down: 447.29 → 447 → 445
      {{400, 1, 0, d(5), 0}, 0.0, d(405)},       // a multiple going up gains a whole step
      {{400, 1, 0, d(5), 0}, 0.001, d(400)},
      {{-12.3, 1, 0, d(5), 1}, 0.001, d(-15)},  // below zero, down to the multiple below
      {{0, 2, 5, d(5), 0}, 0.0, d(0)},          // nothing to weigh, either way
      {{0, 2, 5, d(5), 0}, 0.001, d(0)},
      {{123.456, 1, 0, d(1, 2), 2}, 0.001, d(12346, 2)},  // hundredths on a hundredth step
      {{150.05, 1, 0, d(1), 1}, 0.001, d(150)},           // cement and water rounded to tenths first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec.per_m3);
    EXPECT_EQ(draw_weight(c.spec, c.r), c.weight);
  }
}

TEST(Numbers, RoundHalfAwayAndPlaceOrStar) {
  EXPECT_EQ(to_decimal(452.5, 0), d(453));
  EXPECT_EQ(to_decimal(-452.5, 0), d(-453));
  EXPECT_EQ(to_decimal(0.285 * 100, 0), d(29));  // 28.499999999999996 in binary
  EXPECT_EQ(remainder(d(-123, 1), d(5)), d(27, 1));
  EXPECT_EQ(leading_number(" 60/40"), d(60));
  EXPECT_EQ(leading_number("abc"), d(0));
  EXPECT_EQ(place(d(12345, 1), 6, 1), "1234.5");
  EXPECT_EQ(place(d(12345), 4), "****");
  EXPECT_EQ(place(d(-5, 1), 5, 0), "   -1");
}

TEST(Grading, SolvesBinsBackAndAddsSurfaceWater) {
  Corrections c{};
  c.sand_in_gravel[0][0] = d(5);  // 5 % of sand size S1 inside bin G1
  c.gravel_in_sand[0][0] = d(3);  // 3 % of gravel size G1 inside bin S1
  SixBins design{600, 0, 0, 0, 400, 0};
  auto dry = aggregate_targets(design, c, false);
  ASSERT_TRUE(dry);
  EXPECT_EQ(dry->target[0], 620);
  EXPECT_EQ(dry->target[4], 380);
  EXPECT_EQ(dry->surface_water, 0);

  c.moist_sand[0] = d(5);
  auto moist = aggregate_targets(design, c, false);
  EXPECT_EQ(moist->target[4], 399);
  EXPECT_DOUBLE_EQ(moist->surface_water, 19);
  auto wet = aggregate_targets(design, c, true);  // 380 / 0.95 × 5 % = 20.0
  EXPECT_EQ(wet->target[4], 400);
  EXPECT_NEAR(wet->surface_water, 20, 1e-9);

  // A bin with no design amount takes no share, so its interchange does not count.
  c.sand_in_gravel[0][0] = d(100);
  EXPECT_TRUE(aggregate_targets({600, 0, 0, 0, 0, 0}, c, false));
  EXPECT_FALSE(aggregate_targets(design, c, false)) << "bin G1 would hold nothing of its own size";
}

TEST(Water, TheModesAndVariantsSplitAsSet) {
  const Variant& p1 = variant_of(1);
  const Variant& p2 = variant_of(2);
  WaterInput base{.w1_design = 170, .source = "W1", .mode = "W1/W2", .r1 = 60, .r2 = 40, .surface = 19.04};
  WaterTargets split = water_targets(base, p1);
  EXPECT_DOUBLE_EQ(split.w1, 90.6);  // (170 − 19.0) × 0.6
  EXPECT_DOUBLE_EQ(split.w2, 60.4);

  // A blank dilution factor: the admixture weighs 0 and its water joins the batch water.
  WaterInput diluted = base;
  diluted.dilution1 = -2.5;
  EXPECT_DOUBLE_EQ(water_targets(diluted, p1).w1, 92.1);

  // One scale takes the surface water; plant 2 takes the dilution water off it as well.
  WaterInput qc{
      .w1_design = 100, .w2_design = 70, .source = "QC", .mode = "W2", .surface = 19, .dilution1 = 1};
  EXPECT_DOUBLE_EQ(water_targets(qc, p1).w2, 51);
  EXPECT_DOUBLE_EQ(water_targets(qc, p2).w2, 50);
  EXPECT_DOUBLE_EQ(water_targets(qc, p2).w1, 100);

  // A design with W2 only: plant 1 weighs it on W1, plant 2 on W2.
  WaterInput lone{.w2_design = 150, .source = "QC", .mode = "W1", .surface = 10};
  EXPECT_DOUBLE_EQ(water_targets(lone, p1).w1, 140);
  EXPECT_DOUBLE_EQ(water_targets(lone, p2).w2, 140);

  WaterInput reclaimed = base;
  reclaimed.reclaimed1 = 10;
  EXPECT_NEAR(water_targets(reclaimed, p1).w1, 99.66, 1e-9);
}

TEST(Settings, RatioTextAndBands) {
  EXPECT_EQ(parse_ratio("60/40"), std::make_pair(60, 40));
  EXPECT_EQ(parse_ratio("100"), std::make_pair(100, 0));
  EXPECT_EQ(parse_ratio("1234567/1"), std::make_pair(1234567, 0));  // no "/" in the first six places

  std::vector<Band> bands{{1, "0700", 700, {}}, {2, "0800", 800, {}}, {3, "1200", 1200, {}}};
  struct {
    const char* time;
    std::optional<std::size_t> band;
  } cases[] = {{"0700", 0}, {"0759", 0}, {"0800", 1}, {"1159", 1}, {"1200", {}}, {"0659", {}}, {"    ", {}}};
  for (const auto& c : cases) EXPECT_EQ(band_of(bands, c.time), c.band) << c.time;
  std::vector<Band> day{{1, "0000", 0, {}}, {2, "1200", 1200, {}}, {3, "2400", 2400, {}}};
  EXPECT_EQ(band_of(day, "2359"), 1u);
  EXPECT_EQ(band_of({day.front()}, "0900"), std::nullopt) << "one row starts no band";
}

}  // namespace
}  // namespace weighing
