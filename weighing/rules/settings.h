// Everything a run reads from the plant's settings tables, read once at its start: the print
// conditions of ETC, the tolerances and steps of RAND, the mapping, water settings and time
// bands of PP, and the batch splits of BATCH. Rows marked deleted take part in nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/table.h"
#include "weighing/rules/corrections.h"
#include "weighing/rules/materials.h"
#include "weighing/rules/variant.h"

namespace weighing {

struct Band {
  store::RecNo row = 0;  ///< PP record number, for messages
  std::string time;      ///< HHMM at which it starts
  int start = 0;         ///< its value
  Corrections values;
};

struct BatchSplit {
  text::Decimal m3;
  std::vector<text::Decimal> batches;  ///< the entries above 0 of bno1..bno8, in order
};

struct RunSettings {
  // ETC: the print conditions.
  bool truck_numbers = true;
  std::string start, end;  ///< HHMM of the first and last invoice recorded
  double dilution1 = 0, dilution2 = 0;
  bool reset = false;
  // RAND.
  std::array<double, material_count> tolerance{};
  std::array<text::Decimal, material_count> step{};
  int lines_per_page = 0, first_batch = 1;
  std::string ratio_text;  ///< plant 1: the text the ratio was read from
  int r1 = 0, r2 = 0;
  // PP row 1.
  std::array<int, material_count> mapping{};
  std::string source, mode;
  double interval = 47;
  std::vector<Band> bands;  ///< every row, row 1 included
  // BATCH, in bm3 order.
  std::vector<BatchSplit> splits;
};

struct SettingsTables {
  const store::Table& etc;
  const store::Table& rand;
  const store::Table& pp;
  const store::Table& batch;
};

RunSettings read_settings(const SettingsTables& tables, const Variant& variant);

/// "60/40" gives 60 and 40; a text without "/" in its first six places gives its value and 0.
std::pair<int, int> parse_ratio(std::string_view text);

/// The band of `time` (HHMM): the first row k with time(k) ≤ t < time(k + 1). The last row only
/// closes the band before it; nothing when no band holds the time.
std::optional<std::size_t> band_of(const std::vector<Band>& bands, std::string_view time);

/// The numeric value of a time text HHMM; blank is 0.
int time_value(std::string_view time);

}  // namespace weighing
