/*
 * Opens a session's tables and decides which index tags belong to a table. Session::open turns an
 * area into a path, opens it in the workspace and sets its tags; structural_tags finds tags from a
 * file name alone. Both rely on tags_of, so they agree.
 */
#include "common/rules/session.h"

#include <algorithm>
#include <cctype>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/wator.h"
#include "platform/host/follow_case.h"

namespace common {
namespace {

/// The orders other programs read from the structural index of an area's table.
std::vector<store::TagSpec> tags_of(model::Area a) {
  switch (a) {
    case model::Area::customers:
      return ger::tags();
    case model::Area::sites:
      return hyun::tags();
    case model::Area::mixes:
      return baehap::tags();
    case model::Area::trucks:
      return carno::tags();
    case model::Area::aggregates:
      return goljae::tags();
    case model::Area::cements:
      return siment::tags();
    case model::Area::water_trips:
      return wator::tags();
    default:
      return {};
  }
}

std::string upper(std::string s) {
  // toupper is undefined for most negative values, and bytes of Korean text can be negative as
  // plain char, hence the cast.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<store::TagSpec> structural_tags(const std::filesystem::path& table) {
  std::string stem = upper(table.stem().string());
  for (const auto& info : model::work_areas()) {
    std::string name = upper(std::string(info.table));
    // A day table's name is followed by exactly six digits: for a table named AB, AB240131 matches
    // and AB2401 does not.
    bool day = info.day_file && stem.size() == name.size() + 6 && stem.starts_with(name) &&
               std::all_of(stem.begin() + static_cast<long>(name.size()), stem.end(), ::isdigit);
    if (!name.empty() && (day || (!info.day_file && stem == name))) return tags_of(info.area);
  }
  return {};
}

// `w` is moved from, so the later members read `work`, which has to be declared before them.
Session::Session(model::Role r, std::filesystem::path w)
    : role(r), work(std::move(w)), site(host::Site::read(work)), drives(site), station(work) {}

store::Cursor& Session::open(model::Area area, store::Mode mode, std::optional<text::Date> on) {
  const auto& info = model::area_info(area);
  text::Date d = on.value_or(day);
  // `station` starts out equal to `work`, so until it is changed every area resolves through
  // local().
  std::string file = std::string(info.folder) + "\\" + model::table_file(area, d);
  std::filesystem::path path =
      info.local || station == work
          ? local(file)
          : host::follow_case(station, {std::string(info.folder), model::table_file(area, d)});
  store::Cursor& c = ws.open(static_cast<int>(area), path, std::string(alias(area)), mode);
  c.table().set_tags(tags_of(area));
  return c;
}

}  // namespace common
