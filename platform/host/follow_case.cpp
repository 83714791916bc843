/*
 * Each part is looked up in the folder reached so far, so a choice made higher up decides where
 * the lower parts are searched.
 */
#include "platform/host/follow_case.h"

#include <optional>

#include "platform/host/ascii.h"

namespace host {
namespace fs = std::filesystem;

namespace {

/// The name in `folder` that `part` stands for; nothing when there is none (or no folder).
std::optional<std::string> entry_for(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as present.
  if (fs::symlink_status(folder / part, ec).type() != fs::file_type::not_found && !ec) return part;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Directory order is unspecified; keeping the smallest name makes the choice repeatable.
    if (same_ignoring_case(name, part) && (!best || name < *best)) best = std::move(name);
  }
  return best;
}

}  // namespace

fs::path follow_case(fs::path from, const std::vector<std::string>& parts) {
  bool on_disk = true;
  for (const std::string& part : parts) {
    std::optional<std::string> name = on_disk ? entry_for(from, part) : std::nullopt;
    on_disk = name.has_value();
    from /= name.value_or(part);
  }
  return from;
}

}  // namespace host
