// The layout of each variant's weighing record: which values a batch line holds, in which
// places, and the texts of the page heads, separators and day totals.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/date.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/sums.h"

namespace weighing {

/// What a place of a batch line shows.
enum class Shows { date, time, batch, code, truck, type, m3, moisture, weight };

struct Piece {
  int gap;  ///< blanks before the place
  Shows shows;
  int width = 0, decimals = 0;
  Material material = Material::G1;  ///< of a weight
  int bin = 0;                       ///< of a moisture: 0..3 G1..G4, 4 S1, 5 S2
};

struct RecordLayout {
  std::span<const Piece> batch_line;
  std::string_view line_end;   ///< after a batch line
  std::string_view separator;  ///< after a load
  bool hour_leading_zero;      ///< "07:05" (else " 7:05")
  /// The page head: the grading values of the load being written, the working day.
  std::string (*page_head)(const Corrections&, text::Date);
  /// The head repeated when the grading values change; null when the variant has none.
  std::string (*band_head)(const Corrections&);
  std::string (*day_total)(const Sums&, text::Date);
};

extern const RecordLayout plant1_layout;
extern const RecordLayout plant2_layout;

/// "2004. 5.03": the working day as the record writes it.
std::string record_date(text::Date day);
/// The four grading values the plant-1 heads print: sand S1 inside gravel bins G1 and G2,
/// gravel sizes G1 and G2 inside sand bin S1.
std::array<text::Decimal, 4> head_grading(const Corrections& c);
/// A grading percentage of the head: one decimal, four wide with leading zeros ("05.0").
std::string head_percent(const text::Decimal& v);

}  // namespace weighing
