/*
 * Checks decimal parsing, rounding, exact arithmetic and comparison across different numbers of
 * places.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

using text::Decimal;

// Halves round away from zero: 0.125 prints as 0.13 and -0.125 as -0.13. Empty text reads as zero
// and surrounding blanks are ignored.
TEST(Decimal, ParsesAndPrints) {
  struct Case {
    const char* in;
    const char* out;
    int places;
  } cases[] = {
      {"6.5", "6.50", 2}, {" 12 ", "12.00", 2}, {"-3.456", "-3.46", 2}, {".5", "1", 0},
      {"", "0.00", 2},    {"0.125", "0.13", 2}, {"-0.125", "-0.13", 2}, {"9999.99", "9999.99", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::from_text(c.in).to_string(c.places), c.out) << c.in;
  // `parse` reports malformed text through an empty result, so a caller can tell it from a real
  // zero.
  EXPECT_FALSE(Decimal::parse("6,5"));
  EXPECT_FALSE(Decimal::parse("-"));
  EXPECT_FALSE(Decimal::parse("1.2.3"));
}

TEST(Decimal, SumsAreExact) {
  Decimal sum;
  // A binary floating-point sum would drift here; the decimal one must equal 100 exactly.
  for (int i = 0; i < 1000; ++i) sum += Decimal::from_text("0.1");
  EXPECT_EQ(sum, Decimal(100));
  EXPECT_EQ(Decimal::from_text("6.50") - Decimal::from_text("0.5"), Decimal(6));
  EXPECT_EQ((Decimal::from_text("1.5") * Decimal::from_text("2.25")).to_string(), "3.375");
}

TEST(Decimal, ComparesAcrossScales) {
  EXPECT_EQ(Decimal::from_text("6.50"), Decimal::from_text("6.5"));
  EXPECT_LT(Decimal::from_text("-1"), Decimal::from_text("0.01"));
  EXPECT_GT(Decimal::from_text("10"), Decimal::from_text("9.99"));
}

TEST(Decimal, DividesWithRounding) {
  EXPECT_EQ(Decimal::divide(Decimal(2), Decimal(3), 2).to_string(), "0.67");
  EXPECT_EQ(Decimal::divide(Decimal::from_text("120.5"), Decimal(200), 4).to_string(), "0.6025");
  // Dividing by zero gives zero and does not fail.
  EXPECT_EQ(Decimal::divide(Decimal(5), Decimal(0), 2), Decimal(0));
}
