// Small settings files, read whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// The bytes of `file`, or nothing when there is no such file. Throws Failure(file_unreadable)
/// when it is there but cannot be read.
std::optional<std::string> read_whole(const std::filesystem::path& file);

}  // namespace host
