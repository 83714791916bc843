/*
 * Checks conversion between UTF-8 and CP949, where a Hangul syllable takes two bytes, and the
 * cutting of text to a width counted in those bytes.
 */
#include "platform/text/cp949.h"

#include <gtest/gtest.h>

#include "platform/text/failure.h"

using namespace text;

TEST(Cp949, RoundTripsKoreanAndCountsBytes) {
  std::string name = "레미콘 출하 (주)한국";
  std::string bytes = to_cp949(name);
  EXPECT_EQ(bytes.size(), 20u);  // 8 syllables of two bytes, 4 ASCII
  EXPECT_EQ(from_cp949(bytes), name);
  EXPECT_EQ(cp949_width(name), 20u);
}

TEST(Cp949, RefusesCharactersOutsideTheCodePage) {
  EXPECT_FALSE(fits_cp949("concrete ☃"));
  EXPECT_TRUE(fits_cp949("콘크리트 m3"));
  try {
    to_cp949("☃");
    // Reached only if nothing was thrown, so a silent substitution fails the test too.
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.fault(), Fault::not_in_code_page);
  }
}

TEST(Cp949, DecodesBrokenBytesWithoutFailing) {
  std::string broken = to_cp949("가") + "\xB0";  // a lead byte with no trail
  // The intact syllable is three bytes in UTF-8; what the stray byte turns into is left open.
  EXPECT_EQ(from_cp949(broken).substr(0, 3), "가");
}

TEST(Cp949, CutKeepsWholeSyllablesAndPads) {
  struct Case {
    std::string utf8;
    std::size_t width;
    std::string expect_utf8;
  } cases[] = {
      {"가나다", 6, "가나다"}, {"가나다", 5, "가나 "}, {"가나다", 8, "가나다  "},
      {"a가나", 2, "a "},      {"a가나", 3, "a가"},    {"", 3, "   "},
  };
  for (const auto& c : cases) {
    // At width 5, 가나 fills four bytes and half of 다 may not follow, so a blank fills the fifth.
    std::string cut = fit_bytes(to_cp949(c.utf8), c.width);
    EXPECT_EQ(cut.size(), c.width);
    EXPECT_EQ(from_cp949(cut), c.expect_utf8) << c.utf8 << " to " << c.width;
  }
  // Unlike `fit_bytes`, this cuts without padding.
  EXPECT_EQ(cut_utf8("한국레미콘", 5), "한국");
  EXPECT_EQ(cut_utf8("abc", 5), "abc");
}
