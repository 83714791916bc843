#include "platform/host/paths.h"

#include <vector>

#include "platform/host/ascii.h"
#include "platform/host/follow_case.h"
#include "platform/text/failure.h"

namespace host {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

/// Where a path starts: a drive's root folder and the parts already walked below it.
struct Start {
  fs::path root;
  std::vector<std::string> parts;
};

std::vector<std::string> split(std::string_view s) {
  std::vector<std::string> parts;
  while (!s.empty()) {
    std::size_t end = s.find_first_of("\\/");
    if (end != 0) parts.emplace_back(s.substr(0, end));
    s.remove_prefix(end == std::string_view::npos ? s.size() : end + 1);
  }
  return parts;
}

/// The working folder as seen from the local drive that holds it, so that "..\MADBF" from
/// C:\kestal\DISPO is C:\kestal\MADBF; a working folder on no drive is a root of its own.
Start working_start(const fs::path& folder, const std::map<char, fs::path>& local) {
  Start start{folder, {}};
  std::size_t longest = 0;  // drives may nest; the innermost one holds the folder
  for (const auto& [letter, root] : local) {
    fs::path below = folder.lexically_relative(root);
    if (below.empty() || *below.begin() == ".." || root.native().size() <= longest) continue;
    longest = root.native().size();
    start = {root, {}};
    for (const fs::path& part : below)
      if (part != ".") start.parts.push_back(part.string());
  }
  return start;
}

[[noreturn]] void refuse(std::string_view plant_path, const char* why) {
  throw Failure(Fault::bad_value, std::string(why) + ": " + std::string(plant_path));
}

}  // namespace

fs::path Drives::drive_root(char letter) const {
  if (auto local = local_.find(letter); local != local_.end()) return local->second;
  if (auto share = shares_.find(letter); share != shares_.end()) return share_folder(share->second);
  throw Failure(Fault::file_missing, std::string("드라이브를 찾을 수 없습니다: ") + letter + ":");
}

fs::path Drives::host(std::string_view plant_path) const {
  if (plant_path.empty() || plant_path.find('\0') != std::string_view::npos)
    refuse(plant_path, "경로가 올바르지 않습니다");
  bool has_drive = plant_path.size() >= 2 && plant_path[1] == ':';
  if (!has_drive && (plant_path[0] == '\\' || plant_path[0] == '/'))
    refuse(plant_path, "드라이브가 없는 절대 경로는 쓸 수 없습니다");
  // A drive without a root ("G:SODBF") starts at the drive's root too: no drive here has a
  // current folder of its own.
  Start start =
      has_drive ? Start{drive_root(ascii_upper(plant_path[0])), {}} : working_start(folder_, local_);
  for (std::string& part : split(has_drive ? plant_path.substr(2) : plant_path)) {
    if (part == ".") continue;
    if (part != "..") {
      start.parts.push_back(std::move(part));
    } else if (start.parts.empty()) {
      refuse(plant_path, "경로가 드라이브 밖으로 나갑니다");
    } else {
      start.parts.pop_back();
    }
  }
  return follow_case(start.root, start.parts);
}

}  // namespace host
