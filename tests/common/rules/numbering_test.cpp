// New customer and site codes in blocks, as a table of cases.
#include <gtest/gtest.h>

#include "common/rules/code_numbering.h"

using namespace common;

namespace {

// Both ends are included and codes are padded with zeros: run(1, 3, 4) gives 0001, 0002 and 0003.
// No number may have more digits than `width`, since the subtraction is unsigned and would wrap.
std::vector<std::string> run(int from, int to, int width) {
  std::vector<std::string> codes;
  for (int c = from; c <= to; ++c) {
    std::string digits = std::to_string(c);
    codes.push_back(std::string(width - digits.size(), '0') + digits);
  }
  return codes;
}

// `a` is taken by value, so the insert extends a copy. The case that fills one block and enters
// the next uses it.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A case expects the first free code at or above the base that the typed digits give: "2" starts
// at 200000, which is the answer itself while only 200001 and 200002 are on file. The walk may
// cross into a neighbouring block (209999, 210000, then 210001) but ends with no code once 999999
// or site 9999 is taken.
TEST(CodeNumbering, TheRunFromTheBlocksBaseGivesTheNextCode) {
  struct Case {
    const char* what;
    Numbering kind;
    const char* typed;
    std::vector<std::string> codes;
    std::optional<std::string> next;
  } cases[] = {
      {"empty cell, empty table", Numbering::customers, "", {}, "100000"},
      {"base and four after it", Numbering::customers, "", run(100000, 100004, 6), "100005"},
      {"the run stops at a gap", Numbering::customers, "1", {"100000", "100001", "100003"}, "100002"},
      {"the walk starts only at the base", Numbering::customers, "2", {"200001", "200002"}, "200000"},
      {"two digits", Numbering::customers, "21", {"100000"}, "210000"},
      {"five digits", Numbering::customers, "12345", {}, "123450"},
      {"blanks typed are dropped", Numbering::customers, " 3 ", {"300000"}, "300001"},
      {"a block into the next", Numbering::customers, "2", run(200000, 209999, 6) + run(210000, 210000, 6),
       "210001"},
      {"a leading 0 gives blanks, not zeros", Numbering::customers, "05", {}, " 50000"},
      {"the last block is full", Numbering::customers, "9", run(900000, 999999, 6), std::nullopt},
      {"site, empty cell", Numbering::sites, "", {}, "0001"},
      {"site, 0001 to 0003 on file", Numbering::sites, "", run(1, 3, 4), "0004"},
      {"site, two digits", Numbering::sites, "12", {"0001"}, "1200"},
      {"site, one digit", Numbering::sites, "3", run(3000, 3001, 4), "3002"},
      {"site, three digits", Numbering::sites, "123", {}, "1230"},
      {"site, the last block is full", Numbering::sites, "9", run(9000, 9999, 4), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because `c` is const and the reversal works in place.
    auto codes = c.codes;
    std::reverse(codes.begin(), codes.end());  // the table's own order does not matter
    EXPECT_EQ(next_code(c.kind, c.typed, codes), c.next);
  }
}

TEST(CodeNumbering, ACodeTypedInFullIsNotNumbered) {
  EXPECT_FALSE(needs_number(Numbering::customers, "123456"));
  EXPECT_TRUE(needs_number(Numbering::customers, "12345"));
  // Six blanks fill the customer code's width and still count as nothing typed, so length alone
  // does not decide.
  EXPECT_TRUE(needs_number(Numbering::customers, "      "));
  EXPECT_FALSE(needs_number(Numbering::sites, "0012"));
  EXPECT_TRUE(needs_number(Numbering::sites, "12 "));
}

}  // namespace
