// The weighing record byte for byte, both plants, from a fixed random sequence: several pages,
// a change of time band, the day total, and the line on every page that the weights are
// calculated.
#include <gtest/gtest.h>

#include "platform/text/cp949.h"
#include "tests/weighing/rules/fixture.h"
#include "weighing/rules/record.h"

namespace weighing {
namespace {
using testing::invoice;
using text::Decimal;

// Every Record in these tests is built on this one date, and the expected texts spell it out:
// plant 1 as "2026. 1.05" in its column line and its day total, plant 2 as "1-05" in the first row
// of a page. Changing the date means changing those literals as well.
const text::Date day(2026, 1, 5);

// Builds the long runs of blanks in plant 2's rows and totals. `n` must not be negative, because
// the cast to size_t would turn it into an enormous length.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The literal is UTF-8 while the record holds CP949 bytes, so the line is converted before it is
// compared. The line end is passed in because it differs: a record's first page has "\n" on plant
// 1 and "\r" on plant 2, and a page that follows a form feed has "\r\n".
std::string mend(std::string_view end) {
  return text::to_cp949("※ 배합설계로 계산한 자료이며 실제 계량값이 아닙니다. (CALCULATED, NOT MEASURED)") +
         std::string(end);
}

// Adds up the sums of the computed loads for Record::day_total, which takes the total as an
// argument. With no loads the result is a default Sums.
Sums total_of(const Computed& c) {
  Sums s;
  for (const auto& l : c.loads) s += l.sums;
  return s;
}

/// Two loads before noon, two after, the third of `third` hundredths of m³.
std::vector<Invoice> day_of_four(const char* code, long long third, bool own_bands) {
  // The arguments are number, time, mix code and hundredths of m³, so 300 is 3.00 m³. In the
  // expected records 3.00 is weighed as one batch and 4.00 as two of 2.00; `third` therefore also
  // decides how many batches the day has, six with 400 and five with 200.
  std::vector<Invoice> in{invoice(1, "0800", code, 300), invoice(2, "0830", code, 400),
                          invoice(3, "1300", code, third), invoice(4, "1400", code, 200)};
  // Gives the two afternoon invoices the second band's corrections as their own copy. Plant 2's
  // expected record shows them at 13:00 and 14:00 as 5.0 of moisture and 1240 of G1 where the
  // morning has 1200.
  if (own_bands) in[2].own = in[3].own = testing::plain_settings(variant_of(2)).bands[1].values;
  return in;
}

// The grading as plant 1 prints it for the morning band, where each ratio is zero. It takes two
// lines, and both end in "  %\n".
const std::string p1_grading_dry =
    " S.G=00.0 G1G2=00.0 G1G3=00.0 G1S1=00.0 G1S2=00.0 G1S3=00.0 G2G1=00.0 G2G3=00.0 G2S1=00.0 G2S2=00.0 "
    "G2S3=00.0 "
    "G3G1=00.0 G3G2=00.0 G3S1=00.0 G3S2=00.0 G3S3=00.0  %\n"
    "          S1G1=00.0 S1G2=00.0 S1G3=00.0 S1S2=00.0 S1S3=00.0 S2G1=00.0 S2G2=00.0 S2G3=00.0 S2S1=00.0 "
    "S2S3=00.0"
    " S3G1=00.0 S3G2=00.0 S3G3=00.0 S3S1=00.0 S3S2=00.0  %\n";
const std::string p1_grading_wet =
    " S.G=00.0 G1G2=00.0 G1G3=00.0 G1S1=05.0 G1S2=00.0 G1S3=00.0 G2G1=00.0 G2G3=00.0 G2S1=00.0 G2S2=00.0 "
    "G2S3=00.0 "
    "G3G1=00.0 G3G2=00.0 G3S1=00.0 G3S2=00.0 G3S3=00.0  %\n"
    "          S1G1=03.0 S1G2=00.0 S1G3=00.0 S1S2=00.0 S1S3=00.0 S2G1=00.0 S2G2=00.0 S2G3=00.0 S2S1=00.0 "
    "S2S3=00.0"
    " S3G1=00.0 S3G2=00.0 S3G3=00.0 S3S1=00.0 S3S2=00.0  %\n";
const std::string p1_columns =
    "A2026. 1.05      B.NO   S.NO   C.NO     TYPE       M3     MS1   MS2   MG1   MG2    G1    G2    S1    S2 "
    "   C1"
    "    C2    C3     W1    W2    AD1    AD2\n";

TEST(Record, Plant1ByteForByte) {
  const Variant& v = variant_of(1);
  RunSettings s = testing::plain_settings(v);
  // Eight lines a page spread the day over three pages: the two morning loads, the 13:00 load and
  // the 14:00 load. The second page thus begins exactly where the time band changes.
  s.lines_per_page = 8;
  auto invoices = day_of_four("11001", 400, false);
  testing::MemoryDesigns designs;
  // Sixteen is even, so each batch starts again on the first of the two numbers. That is why equal
  // batches print equal weights, such as the two of 08:30 with 1200, 805, 800, 605 and 600.
  testing::Sequence random({0.001, 0.002});  // down, up, down, ...: sixteen draws a batch
  Record record(v, day, s.lines_per_page, true);
  // The run writes its rows into `record` while it computes, so the day total can only be added
  // afterwards. A stopped run would leave a partial record, hence the assertion before the total.
  Computed done = compute_loads({v, s, invoices, designs, random}, record);
  ASSERT_FALSE(done.stop);
  record.day_total(total_of(done));

  // The 13:00 page carries the wet grading twice, in the page head and again before the first load
  // of the new band; the 14:00 page has it once, as the band stays. The totals add up the printed
  // rows: G1 is 1800 + 2 × 1200 + 3 × 1240 = 7920, and AD1 is 7.51 + 5 × 5.01 = 32.56.
  std::string expected = mend("\n") + p1_grading_dry + p1_columns +
                         " 08:00              1   1001   1234   25-240-15   3.00    0.0   0.0   0.0   0.0   "
                         "1800  1205  1200   905   900"
                         "     0     0   511.0   0.0  7.51   0.00\r\n"
                         " \r\n"
                         " 08:30              2   1001   1234   25-240-15   2.00    0.0   0.0   0.0   0.0   "
                         "1200   805   800   605   600"
                         "     0     0   341.0   0.0  5.01   0.00\r\n"
                         " 08:30              3   1001   1234   25-240-15   2.00    0.0   0.0   0.0   0.0   "
                         "1200   805   800   605   600"
                         "     0     0   341.0   0.0  5.01   0.00\r\n"
                         " \r\n"
                         "\f" +
                         mend("\r\n") + p1_grading_wet + p1_columns + p1_grading_wet +
                         " 13:00              4   1001   1234   25-240-15   2.00    5.0   0.0   0.0   0.0   "
                         "1240   805   795   605   600"
                         "     0     0   303.0   0.0  5.01   0.00\r\n"
                         " 13:00              5   1001   1234   25-240-15   2.00    5.0   0.0   0.0   0.0   "
                         "1240   805   795   605   600"
                         "     0     0   303.0   0.0  5.01   0.00\r\n"
                         " \r\n"
                         "\f" +
                         mend("\r\n") + p1_grading_wet + p1_columns +
                         " 14:00              6   1001   1234   25-240-15   2.00    5.0   0.0   0.0   0.0   "
                         "1240   805   795   605   600"
                         "     0     0   303.0   0.0  5.01   0.00\r\n"
                         " \r\n"
                         "\r\n\r\n2026. 1.05       M3          G1          G2          S1          S2        "
                         "  C1          C2          C3"
                         "           W1          W2          AD1          AD2\n\r D.TOTAL         13.00      "
                         "  7920        5230        5185"
                         "        3930        3900           0           0        2102.0         0.0       "
                         "32.56         0.00\n\f";
  EXPECT_EQ(record.bytes(), expected);
  // The four invoices make 1 + 2 + 2 + 1 = 6 batches. A draw more or less in one batch would shift
  // the weights of the batches after it.
  EXPECT_EQ(random.drawn(), 6u * 16);
  EXPECT_EQ(done.last_time, 14 * 3600);
}

TEST(Record, Plant1RepeatsTheHeadOnlyForWhatItPrints) {
  // The afternoon band changes the moisture of S1 and the reclaimed water, not the grading the
  // head shows: no head before the third load. A blank truck number stays blank.
  const Variant& v = variant_of(1);
  RunSettings s = testing::plain_settings(v);
  // The braces set every correction to zero, so the afternoon grading equals the morning's. Only
  // S1's moisture and the reclaimed water are then changed: 5 % on 800 gives the 840 in the
  // expected rows, and the water falls from 341.0 to 331.0.
  Corrections afternoon{};
  afternoon.moist_sand[0] = Decimal(5);
  afternoon.reclaimed[0] = Decimal(10);
  s.bands[1].values = afternoon;
  auto invoices = day_of_four("11001", 200, false);
  invoices[3].truck = "    ";
  testing::MemoryDesigns designs;
  testing::Sequence random({0.001, 0.002});
  Record record(v, day, s.lines_per_page, true);
  ASSERT_FALSE(compute_loads({v, s, invoices, designs, random}, record).stop);

  // The 13:00 and 14:00 loads are both 2.00 m³ in the same band, so they share all that follows
  // the designation and differ only in time, number and truck.
  const std::string afternoon_weights =
      "   2.00    5.0   0.0   0.0   0.0   1200   805   840   605   600     0     0   331.0   0.0  5.01   "
      "0.00\r\n";
  std::string expected = mend("\n") + p1_grading_dry + p1_columns +
                         " 08:00              1   1001   1234   25-240-15   3.00    0.0   0.0   0.0   0.0   "
                         "1800  1205  1200   905   900     0     0   511.0   0.0  7.51   0.00\r\n \r\n" +
                         " 08:30              2   1001   1234   25-240-15   2.00    0.0   0.0   0.0   0.0   "
                         "1200   805   800   605   600     0     0   341.0   0.0  5.01   0.00\r\n" +
                         " 08:30              3   1001   1234   25-240-15   2.00    0.0   0.0   0.0   0.0   "
                         "1200   805   800   605   600     0     0   341.0   0.0  5.01   0.00\r\n \r\n" +
                         " 13:00              4   1001   1234   25-240-15" + afternoon_weights + " \r\n" +
                         " 14:00              5   1001          25-240-15" + afternoon_weights + " \r\n";
  EXPECT_EQ(record.bytes(), expected);
}

// Plant 2's head has neither grading nor date. Its lines end in CR without LF, and the date stands
// in the first row of each page instead, the other rows having ten blanks there.
const std::string p2_head =
    "\x1bU\x01\r      DATE     TIME    B.NO    S.NO      TYPE       C.NO     M3      MOS1     G1      G2     "
    " S1"
    "      C1       C2      W1     W2      AD1     AD2\r\r";

TEST(Record, Plant2ByteForByte) {
  const Variant& v = variant_of(2);
  RunSettings s = testing::plain_settings(v);
  // Seven lines a page make the first break fall inside the 08:30 load: its second batch opens
  // page two, with the date repeated and no blank line between the two batches.
  s.lines_per_page = 7;
  auto invoices = day_of_four("1-001", 200, true);
  testing::MemoryDesigns designs;
  // One repeated number gives each draw the same deviation, so the 2.00 batches of a band print
  // identical weights.
  testing::Sequence random({0.001});
  Record record(v, day, s.lines_per_page, true);
  Computed done = compute_loads({v, s, invoices, designs, random}, record);
  ASSERT_FALSE(done.stop);
  record.day_total(total_of(done));

  // The day total zigzags over two lines so that neighbouring columns have room. The upper line
  // has m³, G2, C1, W1 and AD1, the lower one G1, S1, C2, W2 and AD2. G1 is 1800 + 2 × 1200 + 2 ×
  // 1240 = 6680.
  std::string expected =
      mend("\r") + p2_head +
      "      1-05     8:00       1       1    240-25-15    1234    3.00      0.0    1800    1200    1200     "
      "900"
      "      0.0     510      0     7.50    0.00\r"
      "\r" +
      b(10) +
      "     8:30       2       1    240-25-15    1234    2.00      0.0    1200     800     800     600"
      "      0.0     340      0     5.00    0.00\r"
      "\f" +
      mend("\r\n") + p2_head +
      "      1-05     8:30       3       1    240-25-15    1234    2.00      0.0    1200     800     800     "
      "600"
      "      0.0     340      0     5.00    0.00\r"
      "\r" +
      b(10) +
      "    13:00       4       1    240-25-15    1234    2.00      5.0    1240     800     795     600"
      "      0.0     302      0     5.00    0.00\r"
      "\r"
      "\f" +
      mend("\r\n") + p2_head +
      "      1-05    14:00       5       1    240-25-15    1234    2.00      5.0    1240     800     795     "
      "600"
      "      0.0     302      0     5.00    0.00\r"
      "\r"
      "\n\n\n" +
      b(12) + "D.TOTAL" + b(38) + "  11.00" + b(18) + "   4400" + b(7) + "     3300" + b(8) + "     1794" +
      b(9) + "  27.50" + b(6) + "\n" + b(74) + "   6680" + b(9) + "   4390" + b(10) + "    0.0" + b(6) +
      "        0" + b(10) + "   0.00\n";
  EXPECT_EQ(record.bytes(), expected);
  EXPECT_EQ(random.drawn(), 4u + 5 * 18)
      << "a minute's draw per load, seventeen weights and a time per batch";
}

TEST(Record, PrintingPutsTheLineBackOnEveryPage) {
  const Variant& v = variant_of(1);
  std::string two_pages =
      mend("\n") + "head\n line\r\n\f" + mend("\r\n") + "head\n line\r\n\r\n\r\nD.TOTAL\n\f";
  // The stripped text keeps the "\r\n" after its form feed but has no line end at its start. On
  // the first page the line must therefore be added together with its "\n", on later pages only in
  // front of the line end already there. Nothing follows the last form feed, so nothing is added
  // after it.
  std::string stripped = "head\n line\r\n\f\r\nhead\n line\r\n\r\n\r\nD.TOTAL\n\f";
  EXPECT_EQ(with_mend_on_every_page(stripped, v), two_pages);
  EXPECT_EQ(with_mend_on_every_page(two_pages, v), two_pages) << "a page that has it keeps one";
  EXPECT_EQ(with_mend_on_every_page("", v), "");
  EXPECT_EQ(with_mend_on_every_page("\f\r\n", v), "\f\r\n") << "blank pages stay blank";

  // With no lines per page the record begins with a page feed, and each batch has a page.
  RunSettings s = testing::plain_settings(v);
  auto invoices = day_of_four("11001", 400, false);
  testing::MemoryDesigns designs;
  testing::Sequence random({0.001});
  Record record(v, day, 0, true);
  compute_loads({v, s, invoices, designs, random}, record);
  std::string bytes = record.bytes();
  EXPECT_TRUE(bytes.starts_with("\f" + mend("\r\n") + p1_grading_dry)) << bytes.substr(0, 40);
  // One form feed stands before each of the six batches, the first of them at the very start of
  // the record.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 6);
  // The empty page before the leading form feed must not gain a line, and the pages that have one
  // must not gain a second.
  EXPECT_EQ(with_mend_on_every_page(bytes, v), bytes);
}

}  // namespace
}  // namespace weighing
