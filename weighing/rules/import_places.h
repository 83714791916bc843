// The files a day's import reads and leaves: the station's ticket file and the panels' print log
// on the share, their local copies on the office's own drive, and the cleaned log.
#pragma once

#include <filesystem>

#include "common/model/config.h"
#include "platform/text/date.h"
#include "weighing/rules/places.h"

namespace weighing {

struct ImportPlaces {
  std::filesystem::path share_tickets;  ///< <share>\<folder>DISPO\sodbf\so<yymmdd>.dbf
  std::filesystem::path local_tickets;  ///< c:\kestal\DISPO\sodbf\so<yymmdd>.dbf
  std::filesystem::path share_log;      ///< <share>\<folder>chul_sup\pdata\da<yymmdd>.dat
  std::filesystem::path local_log;      ///< c:\kestal\chul_sup\pdata\da<yymmdd>.dat
  std::filesystem::path cleaned_log;    ///< c:\kestal\chul_sup\data\da<yymmdd>.dat
  bool share_mapped = true;             ///< false when the share drive is the office's own C:
  bool whole_log_lines = false;         ///< ws0.bat in the working folder: lines stay whole
};

/// The places of `day` for the configuration's share drive and folder.
ImportPlaces import_places(const Places& places, const model::Config& config, text::Date day);

}  // namespace weighing
