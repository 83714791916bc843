/*
 * Reads a mix-design row by field position for the computation and by column name for the
 * designation. type_text takes strength and slump through number_at, so they may be stored as
 * numbers or text.
 */
#include "weighing/rules/design_row.h"

#include <fmt/format.h>

#include "platform/text/cp949.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/numbers.h"

namespace weighing {

text::Decimal number_at(const store::Row& row, int k) {
  // Field numbers start at 1 and row values at 0, so k must be at least 1.
  store::Value v = row.value(k - 1);
  if (auto* d = std::get_if<text::Decimal>(&v)) return *d;
  if (auto* s = std::get_if<std::string>(&v)) return leading_number(*s);
  return {};
}

long long leading_design_code(const store::Row& row) { return row[mdesign::CODE]; }

std::string designation(const store::Row& design) {
  std::string size(design.raw(design.schema().column(mdesign::GMAX.name, design.schema().origin())));
  return text::from_cp949(size) +
         fmt::format("-{:>3}-{:>2}", design.get(mdesign::HCGD), design.get(mdesign::SLMP));
}

std::string type_text(const store::Row& row, const Variant& v) {
  int fields = static_cast<int>(row.schema().fields().size());
  // A row too short to hold size, strength and slump gets an empty type.
  if (fields < 4) return {};
  std::string size(row.raw(1));
  long long strength = number_at(row, 3).whole(), slump = number_at(row, 4).whole();
  return v.strength_first_in_type ? fmt::format("{:03}-{}-{:02}", strength, size, slump)
                                  : fmt::format("{}-{:03}-{:02}", size, strength, slump);
}

}  // namespace weighing
