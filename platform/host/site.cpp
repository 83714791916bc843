/*
 * Builds a Site from the optional site.ini in a folder. The bytes are checked as UTF-8 and then
 * fed line by line to a Reader, which remembers the current section and fills the Site. Paths are
 * stored absolute and normalized, port names in upper case, which the lookup by name relies on.
 */
#include "platform/host/site.h"

#include <QStringDecoder>

#include "platform/host/ascii.h"
#include "platform/host/read_whole.h"
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

namespace host {
namespace fs = std::filesystem;
using text::Failure;
using text::Fault;

namespace {

/// A clean absolute path without a trailing separator, so settings compare as paths.
fs::path clean(const fs::path& p) {
  fs::path out = p.lexically_normal();
  // "/a/b/" has an empty file name and becomes "/a/b"; the root "/" has no relative part and
  // stays.
  if (!out.has_filename() && out.has_relative_path()) out = out.parent_path();
  return out;
}

/// Notepad on a Korean PC saves in CP949 unless told otherwise; such a file would give
/// garbled plant texts, so it is refused rather than read.
void require_utf8(const fs::path& file, std::string_view bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  // The decoder only runs when its result becomes a string.
  QString decoded = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Valid only after the conversion above, which is what sets the error state.
  if (decoder.hasError())
    throw Failure(Fault::file_damaged, "설정 파일이 UTF-8이 아닙니다: " + file.string());
}

// Holds references to the Site and the file path, so both must outlive it.
class Reader {
 public:
  Reader(Site& site, const fs::path& file) : site_(site), file_(file) {}

  void line(std::string_view raw, int number) {
    std::string_view s = text::trim(raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw);
    if (s.empty() || s.front() == ';' || s.front() == '#') return;
    if (s.front() == '[' && s.back() == ']') {
      section_ = ascii_upper(text::trim(s.substr(1, s.size() - 2)));
      return;
    }
    // Only the first "=" splits, so a value may contain more of them.
    std::size_t eq = s.find('=');
    if (eq == std::string_view::npos || eq == 0) damaged(number);
    setting(text::trim(s.substr(0, eq)), text::trim(s.substr(eq + 1)), number);
  }

 private:
  void setting(std::string_view key, std::string_view value, int number) {
    // Texts come before the empty check and the upper-casing: their keys keep their case, and an
    // empty text is stored.
    if (section_ == "TEXTS") {
      site_.texts[std::string(key)] = std::string(value);
      return;
    }
    if (value.empty()) return;  // "pdf=" leaves the setting unset
    std::string upper = ascii_upper(key);
    // Unknown sections and keys fall through without a failure; a repeated setting replaces the
    // earlier one.
    if (section_ == "DRIVES") {
      if (upper.size() != 1 || upper[0] < 'A' || upper[0] > 'Z') damaged(number);
      site_.drives[upper[0]] = path(value);
    } else if (section_ == "PORTS") {
      site_.ports[upper] = path(value);
    } else if (section_ == "NETWORK" && upper == "ROOT") {
      site_.network_root = path(value);
    } else if (section_ == "PRINTER" && upper == "PDF") {
      site_.pdf = path(value);
    }
  }

  // Joining with an absolute value drops the site folder, so only relative values are resolved
  // against it.
  fs::path path(std::string_view value) const { return clean(site_.folder / fs::path(value)); }

  [[noreturn]] void damaged(int number) const {
    throw Failure(Fault::file_damaged,
                  "설정 파일 " + std::to_string(number) + "번째 줄을 알 수 없습니다: " + file_.string());
  }

  Site& site_;
  const fs::path& file_;
  std::string section_;
};

}  // namespace

Site Site::read(const fs::path& folder) {
  Site site;
  site.folder = clean(fs::absolute(folder));
  fs::path file = site.folder / "site.ini";
  std::optional<std::string> bytes = read_whole(file);
  if (!bytes) return site;
  require_utf8(file, *bytes);
  std::string_view rest(*bytes);
  // A byte order mark left in place would hide the "[" or ";" that opens the first line.
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  Reader reader(site, file);
  for (int number = 1; !rest.empty(); ++number) {
    std::size_t end = rest.find('\n');
    reader.line(rest.substr(0, end), number);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return site;
}

std::optional<fs::path> Site::port(std::string_view name) const {
  auto found = ports.find(ascii_upper(name));
  if (found == ports.end()) return std::nullopt;
  return found->second;
}

}  // namespace host
