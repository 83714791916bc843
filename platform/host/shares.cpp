// The shares mapped to drive letters, kept as a short list in the working folder:
// one line "G: \\computer\share" each.
#include <algorithm>
#include <cctype>

#include "platform/host/ascii.h"
#include "platform/host/follow_case.h"
#include "platform/host/paths.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "platform/text/failure.h"

namespace host {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

constexpr std::size_t longest_name = 63;

/// A computer or share name goes into a path, so it must be one plain name: nothing that
/// separates, climbs, names a drive or hides in control characters.
bool plain_name(std::string_view name) {
  bool control = std::any_of(name.begin(), name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  return !name.empty() && name.size() <= longest_name && !control && name != "." &&
         name.find("..") == std::string_view::npos && name.find_first_of("\\/:") == std::string_view::npos;
}

char drive_letter(char letter) {
  char upper = ascii_upper(letter);
  if (upper < 'A' || upper > 'Z')
    throw Failure(Fault::bad_value, std::string("드라이브 문자가 올바르지 않습니다: ") + letter);
  return upper;
}

std::string unc(const Share& share) { return "\\\\" + share.computer + "\\" + share.share; }

/// Reads "G: \\pc\share" lines; nothing else is allowed in the list.
std::map<char, Share> parse(const fs::path& file, std::string_view rest) {
  std::map<char, Share> shares;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::size_t middle = line.find('\\', 6);
    bool framed = line.size() > 6 && line[0] >= 'A' && line[0] <= 'Z' && line.substr(1, 4) == ": \\\\" &&
                  middle != std::string_view::npos;
    Share share = framed
                      ? Share{std::string(line.substr(5, middle - 5)), std::string(line.substr(middle + 1))}
                      : Share{};
    if (!plain_name(share.computer) || !plain_name(share.share) || shares.contains(line[0]))
      throw Failure(Fault::file_damaged, "연결된 네트워크 드라이브 목록이 손상되었습니다: " + file.string());
    shares[line[0]] = std::move(share);
  }
  return shares;
}

}  // namespace

Drives::Drives(const Site& site)
    : folder_(site.folder), local_(site.drives), network_root_(site.network_root) {
  if (std::optional<std::string> bytes = read_whole(list_file())) shares_ = parse(list_file(), *bytes);
}

fs::path Drives::list_file() const { return folder_ / "mapped_drives.txt"; }

fs::path Drives::share_folder(const Share& share) const {
  if (!network_root_)
    throw Failure(Fault::file_missing,
                  "네트워크 위치가 설정되어 있지 않아 연결할 수 없습니다: " + unc(share));
  return follow_case(*network_root_, {share.computer, share.share});
}

void Drives::map_share(char letter, std::string_view computer, std::string_view share) {
  char upper = drive_letter(letter);
  if (!plain_name(computer) || !plain_name(share))
    throw Failure(Fault::bad_value, "네트워크 이름이 올바르지 않습니다: \\\\" + std::string(computer) + "\\" +
                                        std::string(share));
  if (local_.contains(upper) || shares_.contains(upper))
    throw Failure(Fault::file_in_use, std::string("이미 사용 중인 드라이브 문자입니다: ") + upper + ":");
  Share wanted{std::string(computer), std::string(share)};
  std::error_code ec;
  if (!fs::is_directory(share_folder(wanted), ec))
    throw Failure(Fault::file_missing, "네트워크 경로를 찾을 수 없습니다: " + unc(wanted));
  std::map<char, Share> shares = shares_;
  shares[upper] = std::move(wanted);
  save(shares);
  shares_ = std::move(shares);
}

void Drives::unmap(char letter) {
  char upper = drive_letter(letter);
  if (local_.contains(upper))
    throw Failure(Fault::bad_value, std::string("로컬 드라이브는 연결을 끊을 수 없습니다: ") + upper + ":");
  if (!shares_.contains(upper))
    throw Failure(Fault::file_missing, std::string("연결된 네트워크 드라이브가 없습니다: ") + upper + ":");
  std::map<char, Share> shares = shares_;
  shares.erase(upper);
  save(shares);
  shares_ = std::move(shares);
}

std::optional<Share> Drives::mapped(char letter) const {
  auto found = shares_.find(ascii_upper(letter));
  if (found == shares_.end()) return std::nullopt;
  return found->second;
}

namespace {

/// Whether a path found at `at` of `text` starts there, and is not the inside of a longer one.
bool path_starts(const std::string& text, std::size_t at) {
  if (at == 0) return true;
  auto before = static_cast<unsigned char>(text[at - 1]);
  return !std::isalnum(before) && before != '/' && before != '.' && before != '_' && before != '-';
}

/// Writes each path of `text` under the folder `root` from `letter`'s root, with the plant's
/// separators. A path ends at a blank or the end of the line.
void name_under(std::string& text, std::string root, char letter) {
  while (!root.empty() && root.back() == '/') root.pop_back();
  root += '/';
  for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at + 1)) {
    if (!path_starts(text, at)) continue;
    std::size_t from = at + root.size() - 1, end = text.find_first_of(" \t\r\n", from);
    std::string rest = text.substr(from, end == std::string::npos ? end : end - from);
    std::ranges::replace(rest, '/', '\\');
    text.replace(at, from - at + rest.size(), std::string(1, letter) + ':' + rest);
  }
}

}  // namespace

std::string Drives::plant_names(std::string text) const {
  std::vector<std::pair<std::string, char>> roots;
  for (const auto& [letter, root] : local_) roots.emplace_back(root.lexically_normal().string(), letter);
  if (network_root_)
    for (const auto& [letter, share] : shares_)
      roots.emplace_back(share_folder(share).lexically_normal().string(), letter);
  // The longest first: a share may lie inside the folder of a local drive.
  std::ranges::sort(roots, [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  for (const auto& [root, letter] : roots) name_under(text, root, letter);
  return text;
}

void Drives::save(const std::map<char, Share>& shares) const {
  std::string list;
  for (const auto& [letter, share] : shares) list += std::string(1, letter) + ": " + unc(share) + "\n";
  store::replace_file(list_file(), list);
}

}  // namespace host
