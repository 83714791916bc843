// What one cycle of a program holds: its role, working folder, configuration, open tables and the
// handshakes between its forms. A new cycle builds a new Session, so it starts clean.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/model/config.h"
#include "common/model/role.h"
#include "common/model/work_area.h"
#include "platform/host/paths.h"
#include "platform/host/site.h"
#include "platform/store/workspace.h"
#include "platform/text/date.h"

namespace common {

/// What a picker is asked to do, and which record it marked last.
struct PickRequest {
  enum class Mode { into_schedule = 0, choose_only = 1, manage = 10 };
  std::string look_code;  ///< code to find; also the file kind the maintenance editor chose
  Mode head = Mode::into_schedule;
  store::RecNo recpos = 0;  ///< the schedule row a choice fills
  int order = 0;            ///< number of the order at recpos when the picker opened
  bool isediting = false;   ///< the picker opens in manage mode
  bool mortar = false;      ///< moltal1: the station's mortar form or box is choosing a mortar mix
  store::RecNo ger_recno = 0, hyu_recno = 0, b_recno = 0, car_recno = 0, now_recno = 0;
};

/// Whether an arbitrary or a corrected ticket is being made, and whether tickets print.
struct IssueFlags {
  bool arbitrary = false;   ///< 임의발행
  bool corrected = false;   ///< 수정발행
  bool print = true;        ///< 송장인쇄
  store::RecNo so_pos = 0;  ///< the ticket being corrected, in the day's tickets and their copy
};

/// The orders that other programs read from the structural index of the plant's table at `table`
/// (the masters and the water-truck trips, known by their file names); none for other tables.
std::vector<store::TagSpec> structural_tags(const std::filesystem::path& table);

class Session {
 public:
  Session(model::Role role, std::filesystem::path work);

  model::Role role;
  std::filesystem::path work;
  host::Site site;
  host::Drives drives;
  model::Config config;
  store::Workspace ws;
  PickRequest pick;
  IssueFlags issue;
  /// The day of the run: its day files stay those of the day the main form opened.
  text::Date day;
  /// The station's working folder on this host: the working folder itself at the station, the
  /// share (or the fallback copy) at the office. Shared tables open from there.
  std::filesystem::path station;

  /// A path of the working folder as the plant writes it ("MADBF\GER.DBF"), on this host.
  std::filesystem::path local(std::string_view plant_path) const { return drives.host(plant_path); }
  /// Opens `area`'s table: a program's own table from its working folder, a shared one from
  /// the station's. A day file is the one of `on`, the day of the run when none is given.
  store::Cursor& open(model::Area area, store::Mode mode = store::Mode::shared,
                      std::optional<text::Date> on = std::nullopt);
  store::Cursor& at(model::Area area) { return ws.at(static_cast<int>(area)); }
  /// The work area itself, for a screen that shows it whether or not a table is open there.
  store::Area area(model::Area area) { return {ws, static_cast<int>(area)}; }
  void select(model::Area area) { ws.select(static_cast<int>(area)); }
  /// Selects `area` and gives its cursor: a look-up works in the master it searches.
  store::Cursor& work_in(model::Area area) {
    select(area);
    return at(area);
  }
  std::string_view alias(model::Area area) const { return model::alias(area, role); }
};

}  // namespace common
