// The messages with which a run stops, each naming the setting to correct and the invoice.
#pragma once

#include <string>

#include "weighing/rules/compute.h"
#include "weighing/rules/water.h"

namespace weighing::stops {

std::string missing_design(char digit, int code);
std::string missing_split(const text::Decimal& m3);
std::string missing_slot(const Invoice& inv, char digit);
std::string bad_mapping(const Invoice& inv, Material m, int field, int fields);
std::string zero_pivot(const Invoice& inv, const Variant& v, store::RecNo band_row);
std::string water(const Invoice& inv, WaterFault fault, const RunSettings& s, const Variant& v, int code);
std::string zero_step(const Invoice& inv, Material m);

}  // namespace weighing::stops
