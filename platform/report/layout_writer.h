// Writes a layout back as the text the reader takes: the page, the groups, the totals, then each
// band with its items, every item with its own font. Included files are written in place, so a
// layout saved from the editor stands on its own and moving its items moves no other layout's.
#pragma once

#include <filesystem>
#include <string>

#include "platform/report/layout.h"

namespace report {

std::string write_layout(const Layout& layout);

/// Saves `layout` as `path` only when the reader takes back what was written: a layout that
/// would not print never replaces the file (text::Failure, Fault::file_damaged, as the reader
/// gives it).
void save_layout(const Layout& layout, const std::filesystem::path& path);

}  // namespace report
