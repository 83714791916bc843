/*
 * Holds the constant table that ties each area number to its folder, file and aliases, and answers
 * lookups in it. Both alias and table_file go through area_info, so an area absent from the table
 * ends in the same failure for either. The table must stay sorted by area, because area_info
 * searches it by halving.
 */
#include "common/model/work_area.h"

#include <algorithm>
#include <array>

#include "platform/text/failure.h"

namespace model {
namespace {

// Columns are area, folder, table, day_file, local, station alias and office alias. Areas may
// share a table: viewer_water and report_water both name IM_WATOR, and at the station also the
// same alias, so an alias alone does not identify an area.
constexpr std::array<AreaInfo, 28> map{{
    {Area::queue1, "MADBF", "CH_IP1", false, false, "CH_IP1", "CH_IP1"},
    {Area::queue2, "MADBF", "CH_IP2", false, false, "CH_IP2", "CH_IP2"},
    {Area::tickets, "SODBF", "SO", true, false, "CHUL_SONG", "KUVO_SONG"},
    {Area::trucks, "MADBF", "CARNO", false, false, "IM_CAR", "IM_CAR"},
    {Area::mixes, "MADBF", "BAEHAP", false, false, "IM_BAEHAP", "IM_BAEHAP"},
    {Area::customers, "MADBF", "GER", false, false, "IM_GER", "IM_GER"},
    {Area::sites, "MADBF", "HYUN", false, false, "IM_HYUN", "IM_HYUN"},
    {Area::ticket_settings, "MADBF", "HOCHING", false, false, "HOCHING", "HOCHING"},
    {Area::schedule, "YEDBF", "YE", true, false, "CHUL_YEJUNG", "KUVO_YEJUNG"},
    {Area::aggregates, "MADBF", "GOLJAE", false, false, "GOL", "GOL"},
    {Area::cements, "MADBF", "SIMENT", false, false, "SIMENT", "SIMENT"},
    {Area::ticket_scratch, "SODBF", "IM_SONG", false, true, "IM_SONG", "IM_SONG"},
    {Area::print_plant1, "SODBF", "SONG_PRT", false, false, "SONG_PRT", ""},
    {Area::office_side, "YEDBF", "KUVO", false, true, "", "IM_KUVO"},
    {Area::schedule_scratch, "YEDBF", "IM_YEJUNG", false, true, "IM_YEJUNG", "IM_YEJUNG"},
    {Area::print_plant2, "SODBF", "SONG2_PRT", false, false, "SONG2_PRT", ""},
    {Area::print_own, "SODBF", "SONG3_PRT", false, true, "SONG3_PRT", "SONG3_PRT"},
    {Area::water_trips, "WADBF", "WA", true, false, "CHUL_WATOR", ""},
    {Area::chart, "GRDBF", "GRAPH", false, true, "KUVO_GR", "KUVO_GR"},
    {Area::chart1, "GRDBF", "GRAPH1", false, true, "KUVO_GR1", "KUVO_GR1"},
    {Area::chart2, "GRDBF", "GRAPH2", false, true, "KUVO_GR2", "KUVO_GR2"},
    {Area::viewer_tickets, "SODBF", "IM_SONG1", false, true, "IM_SONG1", ""},
    {Area::viewer_water, "WADBF", "IM_WATOR", false, true, "IM_WATOR", ""},
    {Area::approvals, "TDBF", "SEO", false, true, "CHUL_SEO", "CHUL_SEO"},
    {Area::report_tickets, "SODBF", "O_SONGJANG", false, true, "O_SONGJANG", "O_SONGJANG"},
    {Area::editing, "", "", false, true, "", ""},
    {Area::viewer_schedule, "YEDBF", "O_YEJUNG", false, true, "O_YEJUNG", ""},
    {Area::report_water, "WADBF", "IM_WATOR", false, true, "IM_WATOR", "IM_WATOR"},
}};

// Stops the build when a row is out of order, which would make the binary search miss entries. It
// also catches a row removed without lowering the array size: the zeroed entry left at the end has
// area 0 and sorts below 98.
static_assert(std::is_sorted(map.begin(), map.end(),
                             [](const AreaInfo& a, const AreaInfo& b) { return a.area < b.area; }));

}  // namespace

std::span<const AreaInfo> work_areas() { return map; }

const AreaInfo& area_info(Area a) {
  auto it = std::lower_bound(map.begin(), map.end(), a,
                             [](const AreaInfo& i, Area wanted) { return i.area < wanted; });
  // lower_bound gives the first area not below the wanted one, and the numbers have gaps: 3 would
  // land on tickets, which is 4. Hence the equality test.
  if (it == map.end() || it->area != a)
    throw text::Failure(text::Fault::program, "작업 영역이 없습니다: " + std::to_string(static_cast<int>(a)));
  return *it;
}

std::string_view alias(Area a, Role role) {
  const AreaInfo& i = area_info(a);
  return role == Role::station ? i.station_alias : i.office_alias;
}

std::string table_file(Area a, text::Date day) {
  const AreaInfo& i = area_info(a);
  // Without this the editing area would come out as a bare ".DBF".
  if (i.table.empty()) return {};
  return std::string(i.table) + (i.day_file ? day.stamp() : "") + ".DBF";
}

}  // namespace model
