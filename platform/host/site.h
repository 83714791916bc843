// The site settings of a working folder: its site.ini, read once at start-up. Everything the
// programs need to know about this PC's drives, shares, devices and printer comes from here.
// Relative paths in the file start at the working folder; a missing file or section leaves
// its settings unset, and whoever needs an unset one fails clearly.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct Site {
  std::filesystem::path folder;                        ///< the working folder, absolute
  std::map<char, std::filesystem::path> drives;        ///< local drives: 'C' -> its folder
  std::optional<std::filesystem::path> network_root;   ///< where shares are mounted, <root>/pc/share
  std::map<std::string, std::filesystem::path> ports;  ///< "COM1", "LPT1" -> device or file
  std::optional<std::filesystem::path> pdf;            ///< folder for print jobs as PDF files
  std::map<std::string, std::string> texts;            ///< plant texts, UTF-8

  /// Reads `folder`/site.ini. Throws Failure(file_unreadable) when it exists but cannot be read
  /// and Failure(file_damaged), naming the line, when a line makes no sense.
  static Site read(const std::filesystem::path& folder);

  /// The device or file set up for `name` ("com1" finds COM1); nothing when there is none.
  std::optional<std::filesystem::path> port(std::string_view name) const;
};

}  // namespace host
