// Plant digits, ticket status, customer codes and mix designations, as tables of cases.
#include <gtest/gtest.h>

#include "common/model/chek.h"
#include "common/model/customer.h"
#include "common/model/designation.h"
#include "common/model/plant.h"

using namespace model;

namespace {

// Odd digits are plant 1; even digits, a blank and an empty text are plant 2. The change swaps
// within the pairs 1-2, 3-4, 5-6 and 7-8, so "3" becomes "4" and the plant flips. 0, 9 and blanks
// have no partner and stay as they are.
TEST(PlantDigit, ParityDecidesThePlantAndTheChangeSwapsNeighbouringDigits) {
  struct Case {
    const char* bno;
    int plant;
    const char* other;
  } cases[] = {
      {"1", 1, "2"}, {"2", 2, "1"}, {"3", 1, "4"}, {"4", 2, "3"}, {" ", 2, " "}, {"", 2, ""},
      {"5", 1, "6"}, {"6", 2, "5"}, {"7", 1, "8"}, {"8", 2, "7"}, {"0", 2, "0"}, {"9", 1, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BNO '") + c.bno + "'");
    EXPECT_EQ(plant_of(c.bno), c.plant);
    EXPECT_EQ(other_plant(c.bno), c.other);
  }
}

// Only code 1 counts for nothing, and code 5 is a trip that ships nothing. Codes outside the list,
// such as 7 and -1, behave like 0 rather than failing.
TEST(TicketStatus, WordsAndWhatEachCodeCounts) {
  struct Case {
    int chek;
    const char* word;
    bool shipped;
    bool trip;
  } cases[] = {
      {0, "", true, true},     {1, "삭제", false, false}, {2, "재발", true, true},
      {3, "수정", true, true}, {4, "호기", true, true},   {5, "회차", false, true},
      {6, "탕수", true, true}, {7, "", true, true},       {-1, "", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chek);
    EXPECT_EQ(chek_word(c.chek), c.word);
    EXPECT_EQ(counts_toward_shipped(c.chek), c.shipped);
    EXPECT_EQ(counts_as_trip(c.chek), c.trip);
  }
}

TEST(CustomerCode, FirstDigitClassifies) {
  EXPECT_TRUE(is_public_sector("200013"));
  EXPECT_FALSE(is_public_sector("100013"));
  EXPECT_FALSE(is_public_sector(""));
  // The first character decides, blank or not: the leading blank is not skipped. In the same way
  // "230000" below is not a three-block code, as its 3 comes second.
  EXPECT_FALSE(is_public_sector(" 20001"));
  EXPECT_TRUE(is_three_block("300001"));
  EXPECT_FALSE(is_three_block("230000"));
}

// A picked mix adds two columns of the fourth part and a blank, a Hangul syllable taking two
// columns, so an empty part still leaves three blanks. The other two derivations stop after the
// third part. In honhwa the fourth part is padded to ten columns before the fifth: HS, eight
// blanks, AE.
TEST(Designation, EachDerivationByItsOwnRule) {
  struct Case {
    MixParts mix;
    Derivation how;
    const char* type;
    // No value means that the derivation yields no honhwa, which is not the same as yielding an
    // empty one.
    std::optional<std::string> honhwa;
  } cases[] = {
      {{"25", "240", "15", "보통", "AE감수제"}, Derivation::picked, "25-240-15보 ", "보통      AE감수제"},
      {{"25", "240", "15", "HS", "AE"}, Derivation::picked, "25-240-15HS ", "HS        AE"},
      {{"", "1:3", "", "몰탈", ""}, Derivation::picked, "  -1:3-  몰 ", "몰탈"},
      {{"", "1:3", "", "몰탈", ""}, Derivation::by_code, "  -1:3-  ", std::nullopt},
      {{"25", "240", "15", "보통", "AE"}, Derivation::cell_left, "25-240-15", std::nullopt},
      {{"25", "240", "15", "", "AE감수제"}, Derivation::picked, "25-240-15   ", "          AE감수제"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Designation d = designation(c.mix, c.how);
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.honhwa, c.honhwa);
  }
}

TEST(Designation, MortarRatioIsTheCharacterAfterTheColon) {
  EXPECT_EQ(mortar_ratio("  -1:4-  "), "4");
  EXPECT_EQ(mortar_ratio("25-1:3-15"), "3");
  // Without a colon the answer is "9"; a colon with nothing after it gives an empty text instead.
  EXPECT_EQ(mortar_ratio("25-240-15"), "9");
  EXPECT_EQ(mortar_ratio(""), "9");
  EXPECT_EQ(mortar_ratio("1:"), "");
}

}  // namespace
