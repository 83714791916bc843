/*
 * Checks that dates convert to and from their text forms, that impossible days are refused, and
 * that day steps cross month and year ends.
 */
#include "platform/text/date.h"

#include <gtest/gtest.h>

using text::Date;

TEST(Date, StampsAndTexts) {
  Date d(2004, 5, 31);
  EXPECT_EQ(d.stamp(), "040531");
  EXPECT_EQ(d.text(), "2004.05.31");
  EXPECT_EQ(d.dbf(), "20040531");
  EXPECT_EQ(Date::from_text("2004.05.31"), d);
  EXPECT_EQ(Date::from_dbf("20040531"), d);
  // Eight blanks are a valid empty date, not a parse failure.
  EXPECT_TRUE(Date::from_dbf("        ")->empty());
  EXPECT_EQ(Date().dbf(), "        ");
}

TEST(Date, RefusesDaysThatDoNotExist) {
  for (const char* bad : {"2025.02.29", "2024.13.01", "2024.04.31", "2024.00.10", "20240", "abcd.ef.gh"})
    EXPECT_FALSE(Date::from_text(bad)) << bad;
  // 2024 is a leap year; 2025 above is not.
  EXPECT_TRUE(Date::from_text("2024.02.29"));
}

TEST(Date, JulianStepsAcrossMonthsAndYears) {
  EXPECT_EQ(Date(2026, 12, 31).plus_days(1), Date(2027, 1, 1));
  EXPECT_EQ(Date(2024, 3, 1).plus_days(-1), Date(2024, 2, 29));
  EXPECT_EQ(Date::from_julian(Date(1999, 7, 4).julian()), Date(1999, 7, 4));
}
