// Seeded damage to sound bytes, and the checks that a reader took it well.
#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const std::string& bytes);

/// Flips, overwrites, cuts or lengthens `sound` at a few places chosen by `rng`.
std::string mutate(const std::string& sound, std::mt19937& rng);

/// Runs `read` and lets only a Failure out of it.
void survives(const std::function<void()>& read, int round);

/// Runs `read` over the damaged `files`: it reads them or refuses with a Failure that names one
/// of them; anything else fails the test, and so does a file changed by the reading.
void refused_cleanly(const std::vector<std::filesystem::path>& files, const std::function<void()>& read,
                     int round);

}  // namespace fuzz
