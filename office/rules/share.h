// Reaching the shipping-room PC's folder from the office: the share mapped as a drive when this
// PC maps it (ws2.bat in the working folder), found by the marker ws1.bat on the share, retried,
// ignored for the local copy of the data, or given up; and unmapped again at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/model/config.h"
#include "platform/host/operator.h"
#include "platform/host/paths.h"

namespace office {

enum class Share { reached, fallback, quit };

struct ShareContext {
  const std::filesystem::path& work;  ///< the office's working folder
  model::Config& config;              ///< sha_d and def_dir change when the fallback is taken
  host::Drives& drives;
  host::Operator& op;
  std::function<void(const std::string&)> caption;  ///< the main window's caption
};

/// Makes the station's folder reachable; `quit` means the program is to end at once.
Share reach_share(const ShareContext& c);
/// At the normal end: removes the mapping this PC made (ws2.bat and no config.etc).
void leave_share(const ShareContext& c);

/// <sha_d>\<def_dir>: the share's folder holding the station's DISPO folder.
std::string share_prefix(const model::Config& config);

}  // namespace office
