// Paths as the plant writes them (G:\kestal\DISPO\SODBF\SO260105.DBF, madbf\etc.dbf) turned into
// paths of this host. The plant's file system ignores letter case and ours does not, so each
// part of a path is matched against what is on disk; a part that is not there yet keeps the
// case it was written in, so new files can be made. A drive is a local folder from the site
// settings or a share mapped with map_share(); mappings outlive the program, as the system's do.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/site.h"

namespace host {

/// A share as the network names it: \\computer\share.
struct Share {
  std::string computer;
  std::string share;
  friend bool operator==(const Share&, const Share&) = default;
};

class Drives {
 public:
  /// The local drives and network root of `site`, and the shares mapped in earlier runs.
  /// Throws Failure(file_damaged) when the list of those shares makes no sense.
  explicit Drives(const Site& site);

  /// The host path of `plant_path`. A path without a drive starts at the working folder.
  /// Throws Failure(bad_value) for a path that climbs above its drive's root, or has no drive
  /// but starts at a root, and Failure(file_missing) for a drive that is neither local nor mapped.
  std::filesystem::path host(std::string_view plant_path) const;

  /// Makes `letter` the share \\computer\share, found under the network root. Refuses a name
  /// that is not one plain name (bad_value), a letter in use (file_in_use) and a share that
  /// cannot be reached (file_missing). Throws what writing the list throws.
  void map_share(char letter, std::string_view computer, std::string_view share);
  /// Forgets the share mapped to `letter`; a local drive (bad_value) or a letter with no
  /// share (file_missing) is refused.
  void unmap(char letter);
  std::optional<Share> mapped(char letter) const;

  /// `text` with every path of this host under a drive written as the plant names it
  /// (G:\kestal\DISPO\YEDBF\YEJUNG.DBF); a path under no drive stays as it is.
  std::string plant_names(std::string text) const;

 private:
  std::filesystem::path share_folder(const Share& share) const;
  std::filesystem::path drive_root(char letter) const;
  std::filesystem::path list_file() const;
  void save(const std::map<char, Share>& shares) const;

  std::filesystem::path folder_;
  std::map<char, std::filesystem::path> local_;
  std::optional<std::filesystem::path> network_root_;
  std::map<char, Share> shares_;
};

}  // namespace host
