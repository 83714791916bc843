// The workbook's fonts, number formats and cell formats (XF records). Cells name their look by
// XF number; the set is fixed, so the numbers are constants.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/report/xls/biff_stream.h"

namespace xls::xf {

inline constexpr std::uint16_t general = 15;  ///< the first cell XF; the 15 before it are styles
inline constexpr std::uint16_t header = 16;   ///< bold column names
inline constexpr std::uint16_t date = 17;
inline constexpr std::uint16_t date_time = 18;
inline constexpr int max_decimals = 9;
/// A number shown with exactly `decimals` places (clamped to 0..9), as its field shows it.
inline constexpr std::uint16_t number(int decimals) {
  return static_cast<std::uint16_t>(19 + std::clamp(decimals, 0, max_decimals));
}

/// Appends the FONT, FORMAT, XF and STYLE records, in the order the globals need them.
void write_styles(BiffStream& out);

}  // namespace xls::xf
