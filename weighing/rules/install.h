// A new plant's weighing tables: both plant folders with usable settings, and the mix-design
// slots. Nothing that exists is replaced.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace weighing {

/// A mix of the plant's mix master, for which designs are made: code d-nnn, size, strength,
/// slump.
struct MixDesignSeed {
  std::string code, size, strength, slump;
};

/// `work` the office's working folder, `drive_c` its C: drive. Each seed gets a design in slot
/// d under both plants' keys (d × 1000 + nnn for plant 1, nnn for plant 2).
void install(const std::filesystem::path& work, const std::filesystem::path& drive_c,
             const std::vector<MixDesignSeed>& seeds);

}  // namespace weighing
