/*
 * Checks how a Mask fits numbers and texts to a pattern. A number is formatted when it is complete
 * and tested as a prefix while it is typed; a text is laid out over places with literals between
 * them, counted in bytes of code page 949. put and erase_before change the text handed to them and
 * return a position, so the tests look at the text as well as the result.
 */
#include "platform/forms/mask.h"

#include "platform/text/cp949.h"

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
    // The second argument, true, makes it a number mask. Extra decimals are rounded, 1234.567 to
    // 1234.57 and 0.25 to 0.3, but extra whole digits are refused: 100 does not fit 99.99.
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
  // A figure ending in its point is unfinished but must pass, or 6.5 could not be typed; 655 is
  // refused because the mask has two whole places.
  for (const char* ok : {"", "6", "65", "-6", "6.", "6.5", "65.55"})
    EXPECT_TRUE(m.number_prefix_ok(ok)) << ok;
  for (const char* bad : {"655", "6.555", "6.5.", "a", "6-"}) EXPECT_FALSE(m.number_prefix_ok(bad)) << bad;
  EXPECT_FALSE(Mask("99", true).number_prefix_ok("5."));
}

TEST(Mask, TextMasksKeepTheirLiterals) {
  Mask code("9-999", false);
  // The hyphen at index 1 is a literal, so the places are 0, 2, 3 and 4; moving on from 1 gives 2,
  // and back from 2 gives 0.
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

namespace {
// The cases are written in UTF-8, where a Hangul syllable is three bytes; the mask needs code page
// 949, where it is two.
std::string cp(const char* utf8) { return text::to_cp949(utf8); }
std::string utf(const std::string& cp949) { return text::from_cp949(cp949); }
}  // namespace

TEST(Mask, TextMasksCountCodePageBytesAndNeverSplitASyllable) {
  struct Case {
    const char* mask;
    const char* value;
    const char* shown;
  } cases[] = {
      {"XXXXXXXX", "박기사", "박기사  "},
      {"XXXXXXXX", "가나다라", "가나다라"},
      {"XXXXXXX", "가나다라", "가나다 "},  // the fourth has one byte left: it goes whole
      {"99-999-99XXX", "  -1:3-  몰", "  -1:3-  몰 "},
      {"99-999-99XXX", "25-240-15AE몰", "25-240-15AE "},
      {"X-XX", "가나", " -  "},  // no syllable across a literal
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf(Mask(c.mask, false).laid_out(cp(c.value))), c.shown) << c.mask << " " << c.value;
}

TEST(Mask, ASyllableTakesTwoLetterPlacesAndIsErasedWhole) {
  struct Case {
    const char* mask;
    const char* before;  // laid out
    int at;
    const char* typed;
    const char* after;  // nullptr: refused, the text unchanged
  } cases[] = {
      {"XXXX", "    ", 0, "박", "박  "},  {"XXXX", "박  ", 2, "기", "박기"},
      {"XXX", "박 ", 2, "기", nullptr},    // one place left
      {"9999", "12  ", 2, "한", nullptr},  // digits only
      {"9999", "12  ", 2, "ㄱ", nullptr}, {"##", "  ", 0, "한", nullptr},
      {"AANN", "    ", 1, "한", " 한 "},  // letters, or letters and digits
      {"XXXX", "박기", 1, "a", " a기"},   // a character typed over half a syllable blanks it whole
      {"XXXX", "a박 ", 0, "기", "기  "},
  };
  for (const auto& c : cases) {
    Mask m(c.mask, false);
    std::string t = cp(c.before);
    // put changes t in place and gives a position; a refusal gives none and must leave t as it
    // was.
    auto next = m.put(t, c.at, cp(c.typed));
    EXPECT_EQ(next.has_value(), c.after != nullptr) << c.mask << " " << c.typed;
    EXPECT_EQ(utf(t), c.after ? c.after : c.before) << c.mask << " " << c.typed;
  }
  Mask name("XXXXXXXX", false);
  std::string t = cp("박기사  ");
  // The three syllables fill bytes 0 to 5. Erasing before 6 blanks bytes 4 and 5; erasing before
  // 3, inside 기, blanks 2 and 3.
  EXPECT_EQ(name.erase_before(t, 6), 4);
  EXPECT_EQ(utf(t), "박기    ");
  EXPECT_EQ(name.erase_before(t, 3), 2) << "from the middle of a syllable";
  EXPECT_EQ(utf(t), "박      ");
}

TEST(Mask, AMaskTakesNoMoreThanItsFieldHolds) {
  Mask slump("999", false);
  slump.fit_field(2, 0);
  EXPECT_EQ(slump.pattern(), "99");
  Mask time("99:99", false);  // stored without its colon: four places in four bytes
  time.fit_field(4, 0);
  EXPECT_EQ(time.pattern(), "99:99");
  Mask name("XXXXXXXX", false);
  name.fit_field(20, 0);
  EXPECT_EQ(name.pattern(), "XXXXXXXX");
  Mask volume("9999.99", true);
  // Five bytes less two decimals and the point leave two whole places, fewer than the mask's four,
  // so 123 is refused.
  volume.fit_field(5, 2);
  EXPECT_EQ(volume.whole_places(), 2);
  EXPECT_FALSE(volume.format_number("123"));
  Mask code("99", true);
  // The field would hold four whole digits, but the mask's own two remain: fitting narrows and
  // does not widen.
  code.fit_field(7, 2);
  EXPECT_EQ(code.whole_places(), 2);
}
