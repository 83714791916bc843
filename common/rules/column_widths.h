// The developer's note of a list's column widths, REPORT1.DOC in the working folder: one line
// per column with the statement that sets its width, so that widths tried on the screen can be
// written into the screen's code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// The summary shown to the developer: a line per column, its number in two places, " : " and
/// its width in four, each ended by CR.
std::string width_summary(const std::vector<int>& widths);

/// Replaces `file` with one line per width of grid `grid` of form `form`; returns the summary.
std::string write_column_widths(const std::filesystem::path& file, std::string_view form, int grid,
                                const std::vector<int>& widths);

}  // namespace common
