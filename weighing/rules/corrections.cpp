/*
 * Carries correction percentages between table rows and the Corrections struct. Two name tables of
 * one shape, for bands and for invoices, are walked by for_each_name, which drives both the field
 * specs and the copy from band to invoice. Those two follow the variant's bin counts, while
 * read_corrections takes a fixed block of four gravel and two sand bins.
 */
#include "weighing/rules/corrections.h"

#include "common/model/field_specs.h"

namespace weighing {
using text::Decimal;

// Filled by position, so the groups must follow the member order of CorrectionFields. "ejs2g3"
// sits at [1][2] of the first group, and invoice_fields must hold its counterpart "JANS2G3" in the
// same place, because copying pairs the names by position.
const CorrectionFields band_fields{{{"ejs1g1", "ejs1g2", "ejs1g3", "ejs1g4", "ejs1g5"},
                                    {"ejs2g1", "ejs2g2", "ejs2g3", "ejs2g4", "ejs2g5"},
                                    {"ejs3g1", "ejs3g2", "ejs3g3", "ejs3g4", "ejs3g5"}},
                                   {{"ejg1s1", "ejg1s2", "ejg1s3"},
                                    {"ejg2s1", "ejg2s2", "ejg2s3"},
                                    {"ejg3s1", "ejg3s2", "ejg3s3"},
                                    {"ejg4s1", "ejg4s2", "ejg4s3"},
                                    {"ejg5s1", "ejg5s2", "ejg5s3"}},
                                   {"smg1", "smg2", "smg3", "smg4", "smg5"},
                                   {"sms1", "sms2", "sms3"},
                                   {"hoy1", "hoy2"}};

const CorrectionFields invoice_fields{{{"JANS1G1", "JANS1G2", "JANS1G3", "JANS1G4", "JANS1G5"},
                                       {"JANS2G1", "JANS2G2", "JANS2G3", "JANS2G4", "JANS2G5"},
                                       {"JANS3G1", "JANS3G2", "JANS3G3", "JANS3G4", "JANS3G5"}},
                                      {{"GULG1S1", "GULG1S2", "GULG1S3"},
                                       {"GULG2S1", "GULG2S2", "GULG2S3"},
                                       {"GULG3S1", "GULG3S2", "GULG3S3"},
                                       {"GULG4S1", "GULG4S2", "GULG4S3"},
                                       {"GULG5S1", "GULG5S2", "GULG5S3"}},
                                      {"MOISG1", "MOISG2", "MOISG3", "MOISG4", "MOISG5"},
                                      {"MOISS1", "MOISS2", "MOISS3"},
                                      {"HOY1", "HOY2"}};

namespace {

Decimal number(const store::Row& row, std::string_view name) {
  return row.number(row.schema().column(name, row.schema().origin()));
}

/// Calls `each` with every field name of `variant`'s bins, in the order the tables hold them.
template <class Each>
void for_each_name(const CorrectionFields& n, const Variant& v, Each each) {
  // This order becomes the field order in correction_specs, so changing it changes the layout of
  // tables built from those specs. Bin counts may not exceed three sand and five gravel, the size
  // of the name arrays. Two sand and four gravel bins give 2 + 4 + 8 + 8 + 2 = 24 names.
  for (int k = 0; k < v.sand_bins; ++k) each(n.moist_sand[k]);
  for (int k = 0; k < v.gravel_bins; ++k) each(n.moist_gravel[k]);
  for (int r = 0; r < v.sand_bins; ++r)
    for (int c = 0; c < v.gravel_bins; ++c) each(n.gravel_in_sand[r][c]);
  for (int r = 0; r < v.gravel_bins; ++r)
    for (int c = 0; c < v.sand_bins; ++c) each(n.sand_in_gravel[r][c]);
  for (auto name : n.reclaimed) each(name);
}

}  // namespace

std::vector<store::FieldSpec> correction_specs(const CorrectionFields& names, const Variant& variant) {
  std::vector<store::FieldSpec> out;
  for_each_name(names, variant,
                [&](std::string_view f) { out.push_back(model::number_field(std::string(f), 5, 2)); });
  return out;
}

Corrections read_corrections(const store::Row& row, const CorrectionFields& n) {
  Corrections c;
  // The bounds are those of the arrays in Corrections, so a fifth gravel or third sand bin in the
  // row is not read.
  for (int r = 0; r < 2; ++r)
    for (int g = 0; g < 4; ++g) c.gravel_in_sand[r][g] = number(row, n.gravel_in_sand[r][g]);
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 2; ++s) c.sand_in_gravel[g][s] = number(row, n.sand_in_gravel[g][s]);
  for (int g = 0; g < 4; ++g) c.moist_gravel[g] = number(row, n.moist_gravel[g]);
  for (int s = 0; s < 2; ++s) c.moist_sand[s] = number(row, n.moist_sand[s]);
  for (int w = 0; w < 2; ++w) c.reclaimed[w] = number(row, n.reclaimed[w]);
  return c;
}

void copy_corrections(const store::Row& band, store::Row& invoice, const Variant& variant) {
  std::vector<std::string_view> from, to;
  // Both walks use the same variant, so the lists have equal length and from[i] and to[i] name the
  // same correction.
  for_each_name(band_fields, variant, [&](std::string_view f) { from.push_back(f); });
  for_each_name(invoice_fields, variant, [&](std::string_view f) { to.push_back(f); });
  for (std::size_t i = 0; i < from.size(); ++i)
    invoice.set_value(invoice.schema().column(to[i], invoice.schema().origin()), number(band, from[i]));
}

}  // namespace weighing
