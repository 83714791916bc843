// A fresh folder per test, removed afterwards, with helpers to lay out files in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Owns its folder from construction to destruction, so files and paths taken from it are good only
// while the object lives.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestal-host-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
    root_ = ::mkdtemp(pattern.data());
  }
  ~Scratch() { std::filesystem::remove_all(root_); }
  // A copy would remove the same folder when it went, under the feet of the other.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& root() const { return root_; }

  /// Writes `bytes` as `relative`, making its folders.
  std::filesystem::path file(std::string_view relative, std::string_view bytes = "") const {
    std::filesystem::path p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::filesystem::path folder(std::string_view relative) const {
    std::filesystem::create_directories(root_ / relative);
    return root_ / relative;
  }
  std::string read(const std::filesystem::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path root_;
};
