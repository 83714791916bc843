// Widths of the text fields that several tables share, so that a value copied from a master into
// a schedule row, a ticket or a queue slot always fits. Codes have their widths from their masks.
#pragma once

namespace model::width {

inline constexpr int firm = 40;       ///< customer name: "(주)..." with a branch or a joint venture
inline constexpr int site = 40;       ///< site name: district, block and building
inline constexpr int tel = 20;        ///< telephone, with extension
inline constexpr int remark = 40;     ///< remarks of masters and schedule rows
inline constexpr int driver = 20;     ///< a driver's name, with room for a note
inline constexpr int kind = 30;       ///< aggregate and cement kinds
inline constexpr int admixture = 30;  ///< a mix's classification followed by its admixture
inline constexpr int designation = 12;

}  // namespace model::width
