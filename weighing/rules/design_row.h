// Reading a mix-design row the way the computation does: its amounts by field number, its key,
// and the type text that the record prints for it.
#pragma once

#include <string>

#include "platform/store/row.h"
#include "weighing/rules/variant.h"

namespace weighing {

/// The value of field number `k` (from 1) as a number; a text field gives its leading number.
text::Decimal number_at(const store::Row& row, int k);
/// The design code `CODE`.
long long leading_design_code(const store::Row& row);
/// The designation the invoice list stores: GMAX as stored ("25", " 8"), "-", HCGD right-aligned
/// in three, "-", SLMP right-aligned in two.
std::string designation(const store::Row& design);
/// From fields 2 to 4 (size, strength, slump): "25-240-12", or "240-25-12" strength first.
std::string type_text(const store::Row& row, const Variant& v);

}  // namespace weighing
