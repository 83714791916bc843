// A numeric field as a DBF writer leaves it when the value did not fit: all asterisks.
#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

/// Overwrites field `field` of record `recno` (from 1) of the table at `dbf` with '*', in place.
void overflow(const std::filesystem::path& dbf, unsigned recno, std::string_view field);

}  // namespace testing_support
