// The phone book's tables in the office's working folder, with invented contacts for a sample.
#pragma once

#include <filesystem>

namespace mkplant {

void install_phonebook(const std::filesystem::path& office, bool sample);

}  // namespace mkplant
