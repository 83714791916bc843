#include "weighing/rules/record_layout.h"

#include <fmt/format.h>

#include "weighing/rules/numbers.h"

namespace weighing {
namespace {
using enum Material;
using S = Shows;

// Moisture bins: 0..3 G1..G4, 4 S1, 5 S2.
constexpr Piece plant1_line[] = {
    {1, S::time, 5},
    {11, S::batch, 4},
    {3, S::code, 4},
    {3, S::truck, 4},
    {3, S::type, 9},
    {3, S::m3, 4, 2},
    {3, S::moisture, 4, 1, G1, 4},
    {2, S::moisture, 4, 1, G1, 5},
    {2, S::moisture, 4, 1, G1, 0},
    {2, S::moisture, 4, 1, G1, 1},
    {3, S::weight, 4, 0, G1},
    {2, S::weight, 4, 0, G2},
    {2, S::weight, 4, 0, S1},
    {2, S::weight, 4, 0, S2},
    {1, S::weight, 5, 0, C1},
    {1, S::weight, 5, 0, C2},
    {1, S::weight, 5, 0, C3},
    {2, S::weight, 6, 1, W1},
    {1, S::weight, 5, 1, W2},
    {1, S::weight, 5, 2, AD1},
    {2, S::weight, 5, 2, AD2},
};

constexpr Piece plant2_line[] = {
    {0, S::date, 10},          {4, S::time, 5},
    {2, S::batch, 6},          {2, S::code, 6},
    {4, S::type, 9},           {4, S::truck, 4},
    {2, S::m3, 6, 2},          {3, S::moisture, 6, 1, G1, 4},
    {2, S::weight, 6, 0, G1},  {2, S::weight, 6, 0, G2},
    {2, S::weight, 6, 0, S1},  {2, S::weight, 6, 0, C1},
    {3, S::weight, 6, 1, C2},  {3, S::weight, 5, 0, W1},
    {2, S::weight, 5, 0, W2},  {3, S::weight, 6, 2, AD1},
    {2, S::weight, 6, 2, AD2},
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// The two grading lines: the four values of head_grading; the other pairs are not weighed
/// apart and always read 00.0.
std::string plant1_grading(const Corrections& c) {
  auto [g1s1, g2s1, s1g1, s1g2] = head_grading(c);
  return " S.G=00.0 G1G2=00.0 G1G3=00.0 G1S1=" + head_percent(g1s1) +
         " G1S2=00.0 G1S3=00.0 G2G1=00.0 G2G3=00.0 G2S1=" + head_percent(g2s1) +
         " G2S2=00.0 G2S3=00.0 G3G1=00.0 G3G2=00.0 G3S1=00.0 G3S2=00.0 G3S3=00.0  %\n" + blanks(10) +
         "S1G1=" + head_percent(s1g1) + " S1G2=" + head_percent(s1g2) +
         " S1G3=00.0 S1S2=00.0 S1S3=00.0 S2G1=00.0 S2G2=00.0 S2G3=00.0 S2S1=00.0 S2S3=00.0"
         " S3G1=00.0 S3G2=00.0 S3G3=00.0 S3S1=00.0 S3S2=00.0  %\n";
}

std::string plant1_head(const Corrections& c, text::Date day) {
  return plant1_grading(c) + "A" + record_date(day) +
         "      B.NO   S.NO   C.NO     TYPE       M3     MS1   MS2   MG1   MG2    G1    G2    S1    S2    C1"
         "    C2    C3     W1    W2    AD1    AD2\n";
}

std::string plant1_total(const Sums& t, text::Date day) {
  std::string out =
      "\r\n\r\n" + record_date(day) +
      "       M3          G1          G2          S1          S2          C1          C2          C3"
      "           W1          W2          AD1          AD2\n\r D.TOTAL" +
      blanks(5) + place(t.m3, 9, 2);
  for (Material m : {G1, G2, S1, S2, C1, C2, C3}) out += blanks(3) + place(t[m], 9);
  out += blanks(5) + place(t[W1], 9, 1) + blanks(3) + place(t[W2], 9, 1);
  out += blanks(3) + place(t[AD1], 9, 2) + blanks(4) + place(t[AD2], 9, 2) + "\n\f";
  return out;
}

std::string plant2_head(const Corrections&, text::Date) {
  return "\x1bU\x01\r      DATE     TIME    B.NO    S.NO      TYPE       C.NO     M3      MOS1     G1      G2"
         "      S1      C1       C2      W1     W2      AD1     AD2\r\r";
}

/// Two lines that put each total under its column of the page head.
std::string plant2_total(const Sums& t, text::Date) {
  return "\n\n\n" + blanks(12) + "D.TOTAL" + blanks(38) + place(t.m3, 7, 2) + blanks(18) + place(t[G2], 7) +
         blanks(7) + place(t[C1], 9) + blanks(8) + place(t[W1], 9) + blanks(9) + place(t[AD1], 7, 2) +
         blanks(6) + "\n" + blanks(74) + place(t[G1], 7) + blanks(9) + place(t[S1], 7) + blanks(10) +
         place(t[C2], 7, 1) + blanks(6) + place(t[W2], 9) + blanks(10) + place(t[AD2], 7, 2) + "\n";
}

}  // namespace

const RecordLayout plant1_layout{plant1_line, "\r\n",         " \r\n",     true,
                                 plant1_head, plant1_grading, plant1_total};
const RecordLayout plant2_layout{plant2_line, "\r", "\r", false, plant2_head, nullptr, plant2_total};

std::string record_date(text::Date day) {
  return fmt::format("{:04}.{:>2}.{:02}", day.year(), day.month(), day.day());
}

std::array<text::Decimal, 4> head_grading(const Corrections& c) {
  return {c.sand_in_gravel[0][0], c.sand_in_gravel[1][0], c.gravel_in_sand[0][0], c.gravel_in_sand[0][1]};
}

std::string head_percent(const text::Decimal& v) {
  std::string s = v.rounded(1).to_string(1);
  if (s.size() > 4) return "****";
  return std::string(4 - s.size(), '0') + s;
}

}  // namespace weighing
