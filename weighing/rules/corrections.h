// The per-invoice corrections: surface moisture, grading interchange between gravel and sand
// bins, and reclaimed water. A time band of PP holds them under one set of names and each row of
// a day invoice file holds a copy under another; the computation reads six bins of them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/store/row.h"
#include "platform/store/schema.h"
#include "platform/text/decimal.h"
#include "weighing/rules/variant.h"

namespace weighing {

/// Names of the correction fields of one table, for up to five gravel and three sand bins.
struct CorrectionFields {
  std::string_view gravel_in_sand[3][5];  ///< [r][c]: % of gravel size Gc inside sand bin Sr
  std::string_view sand_in_gravel[5][3];  ///< [r][c]: % of sand size Sc inside gravel bin Gr
  std::string_view moist_gravel[5];       ///< surface moisture % of G1..G5
  std::string_view moist_sand[3];         ///< surface moisture % of S1..S3
  std::string_view reclaimed[2];          ///< reclaimed-water % added to W1, W2
};

/// PP's band fields and the day invoice file's copies of them.
extern const CorrectionFields band_fields;
extern const CorrectionFields invoice_fields;

/// The values the computation uses: gravel bins G1..G4 and sand bins S1, S2.
struct Corrections {
  std::array<std::array<text::Decimal, 4>, 2> gravel_in_sand{};  ///< [sand bin][gravel size]
  std::array<std::array<text::Decimal, 2>, 4> sand_in_gravel{};  ///< [gravel bin][sand size]
  std::array<text::Decimal, 4> moist_gravel{};
  std::array<text::Decimal, 2> moist_sand{};
  std::array<text::Decimal, 2> reclaimed{};
  friend bool operator==(const Corrections&, const Corrections&) = default;
};

/// The correction fields of `variant`'s bins, "99.99" each.
std::vector<store::FieldSpec> correction_specs(const CorrectionFields& names, const Variant& variant);
/// The six bins' values from a band or invoice row.
Corrections read_corrections(const store::Row& row, const CorrectionFields& names);
/// Every correction field of `variant` from a PP band row into an invoice row.
void copy_corrections(const store::Row& band, store::Row& invoice, const Variant& variant);

}  // namespace weighing
