#include "platform/forms/mask.h"

#include <gtest/gtest.h>

using forms::Mask;

TEST(Mask, NumbersTakeTheMasksPlaces) {
  struct Case {
    const char* mask;
    const char* typed;
    const char* shown;  // nullptr: refused
  } cases[] = {
      {"99.99", "6.5", "6.50"},
      {"99.99", "6", "6.00"},
      {"99.99", "", "0.00"},
      {"99.99", "100", nullptr},
      {"9999.99", "1234.567", "1234.57"},
      {"99", "7", "7"},
      {"99", "100", nullptr},
      {"999", "-12", "-12"},
      {"9.9", "0.25", "0.3"},
      {"99.99", "6,5", nullptr},
  };
  for (const auto& c : cases) {
    auto got = Mask(c.mask, true).format_number(c.typed);
    if (!c.shown) {
      EXPECT_FALSE(got) << c.mask << " " << c.typed;
    } else {
      EXPECT_EQ(got.value_or("?"), c.shown) << c.mask << " " << c.typed;
    }
  }
}

TEST(Mask, NumberTypingStopsAtTheMasksPlaces) {
  Mask m("99.99", true);
  for (const char* ok : {"", "6", "65", "-6", "6.", "6.5", "65.55"})
    EXPECT_TRUE(m.number_prefix_ok(ok)) << ok;
  for (const char* bad : {"655", "6.555", "6.5.", "a", "6-"}) EXPECT_FALSE(m.number_prefix_ok(bad)) << bad;
  EXPECT_FALSE(Mask("99", true).number_prefix_ok("5."));
}

TEST(Mask, TextMasksKeepTheirLiterals) {
  Mask code("9-999", false);
  EXPECT_EQ(code.blank_text(), " -   ");
  EXPECT_EQ(code.laid_out("1234"), "1-234");
  EXPECT_EQ(code.laid_out("1-234"), "1-234");
  EXPECT_EQ(code.next_slot(1), 2);
  EXPECT_EQ(code.previous_slot(2), 0);
  EXPECT_EQ(code.accept(0, '5'), '5');
  EXPECT_FALSE(code.accept(0, 'a'));
  EXPECT_FALSE(code.accept(1, '5'));
  Mask designation("99-999-99XXX", false);
  EXPECT_EQ(designation.laid_out("25-240-15AE1"), "25-240-15AE1");
  EXPECT_EQ(designation.laid_out("25-240-15"), "25-240-15   ") << "a designation without admixture";
  EXPECT_EQ(code.laid_out("1-2"), "1-2  ");
  EXPECT_EQ(designation.accept(9, '*'), '*');
  EXPECT_EQ(Mask("!!", false).accept(0, 'a'), 'A');
  EXPECT_EQ(Mask("##", false).accept(1, ' '), ' ');
  Mask strength("9x9", false);  // a strength or a mortar ratio "1:3"
  EXPECT_EQ(strength.blank_text(), "   ");
  EXPECT_EQ(strength.accept(1, ':'), ':');
  EXPECT_EQ(strength.laid_out("240"), "240");
}
