// The work-area map: the fixed slots in which both programs keep their tables open, with each
// slot's table, folder and alias at the station and at the office. A module names a table by its
// area; the workspace opens the areas by this map.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/model/role.h"
#include "platform/text/date.h"

namespace model {

enum class Area : int {
  queue1 = 1,             ///< CH_IP1
  queue2 = 2,             ///< CH_IP2
  tickets = 4,            ///< SO<yymmdd>
  trucks = 5,             ///< CARNO
  mixes = 6,              ///< BAEHAP
  customers = 7,          ///< GER
  sites = 8,              ///< HYUN
  ticket_settings = 9,    ///< HOCHING
  schedule = 10,          ///< YE<yymmdd>
  aggregates = 11,        ///< GOLJAE
  cements = 12,           ///< SIMENT
  ticket_scratch = 13,    ///< IM_SONG
  print_plant1 = 14,      ///< SONG_PRT
  office_side = 15,       ///< the office's own side table, never read or written
  schedule_scratch = 16,  ///< IM_YEJUNG
  print_plant2 = 17,      ///< SONG2_PRT
  print_own = 18,         ///< SONG3_PRT
  water_trips = 19,       ///< WA<yymmdd>
  chart = 20,             ///< GRAPH
  chart1 = 21,            ///< GRAPH1
  chart2 = 23,            ///< GRAPH2
  viewer_tickets = 30,    ///< IM_SONG1
  viewer_water = 31,      ///< IM_WATOR for the past-shipments viewer
  approvals = 40,         ///< SEO
  report_tickets = 60,    ///< O_SONGJANG
  editing = 62,           ///< whatever table the maintenance editor or settings browse opened
  viewer_schedule = 70,   ///< O_YEJUNG
  report_water = 98,      ///< IM_WATOR for the daily report
};

struct AreaInfo {
  Area area;
  std::string_view folder;         ///< under the working folder; empty for the editing area
  std::string_view table;          ///< file name without extension; a day file's prefix
  bool day_file;                   ///< the table is <table><yymmdd> of the day of the run
  bool local;                      ///< in each program's own folder, also at the office
  std::string_view station_alias;  ///< empty: not opened at the station
  std::string_view office_alias;   ///< empty: not opened at the office
};

/// Every area, in number order.
std::span<const AreaInfo> work_areas();
const AreaInfo& area_info(Area a);
/// The area's alias in the program of `role`; empty when that program does not open it.
std::string_view alias(Area a, Role role);
/// "SO260105.DBF", "CH_IP1.DBF"; empty for the editing area.
std::string table_file(Area a, text::Date day);

}  // namespace model
