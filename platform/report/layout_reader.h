// Reads layout files. The format is described at the top of layout_reader.cpp and in
// docs/report-layouts.md.
#pragma once

#include <filesystem>

#include "platform/report/layout.h"

namespace report {

/// Reads the layout at `path`. A missing file gives text::Failure (Fault::file_missing); a broken
/// one Fault::file_damaged with a message naming the file and the line.
Layout read_layout(const std::filesystem::path& path);

}  // namespace report
