// Installs a plant in a folder: the station's and the office's C: drives with their working
// folders, the share that leads from the office to the station, and stand-ins for the devices.
// Nothing that exists is ever replaced, so running it again over a plant changes nothing.
#pragma once

#include <filesystem>

#include "platform/text/date.h"

namespace mkplant {

struct Options {
  bool sample = false;  ///< invented masters, today's orders and forty past days
  text::Date today;
  std::filesystem::path layouts;  ///< the report layouts to put into each print folder
};

void install(const std::filesystem::path& dir, const Options& options);

/// DIR/station/kestal/DISPO or DIR/office/kestal/DISPO.
std::filesystem::path station_folder(const std::filesystem::path& dir);
std::filesystem::path office_folder(const std::filesystem::path& dir);

}  // namespace mkplant
