/*
 * Builds a plant's folder tree: working folders for station and office, the shared tables at the
 * station, and the link through which the office reaches them. Each table is described by a
 * TableFile, whose Fill supplies the first rows, and place turns that description into a file with
 * its index. install makes the working folders first, because the tables, day files and batch
 * files go into them. The sample masters are drawn once and passed to the shared tables, the past
 * days and the weighing tables, so codes agree between them.
 */
#include "tools/mkplant/install.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ch_ip.h"
#include "common/model/config.h"
#include "common/model/day_files.h"
#include "common/model/etc.h"
#include "common/model/ger.h"
#include "common/model/goljae.h"
#include "common/model/hoching.h"
#include "common/model/hyun.h"
#include "common/model/siment.h"
#include "common/model/song_prt.h"
#include "common/model/wator.h"
#include "common/rules/approvals.h"
#include "common/rules/chart_data.h"
#include "common/rules/report_catalogue.h"
#include "platform/store/save.h"
#include "platform/store/table.h"
#include "tools/mkplant/phonebook.h"
#include "tools/mkplant/plant_files.h"
#include "tools/mkplant/sample.h"
#include "weighing/rules/install.h"

namespace mkplant {
namespace fs = std::filesystem;
using model::Role;
using Rows = std::vector<store::Row>;
using Fill = std::function<void(Rows&, const store::Row&)>;

namespace {

// Both programs get the same set, relative to the working folder. The tables listed further down
// name these folders in their paths, so a table in a new folder needs an entry here too.
const char* const folders[] = {"MADBF", "YEDBF", "SODBF", "WADBF",     "SEDBF",
                               "GRDBF", "TDBF",  "idx",   "imsi/CHUL", "print"};

// Describes a table before it exists. With an empty `tags` the table is created without an index
// being written.
struct TableFile {
  fs::path path;  ///< in the working folder
  std::vector<store::FieldSpec> fields;
  Fill fill;
  std::vector<model::IndexTag> tags;
};

Fill no_rows() { return {}; }
// The closure owns the rows, because the TableFile lists outlive the functions that make them. It
// replaces whatever is in `out` and ignores the blank row, so the rows must already be built on
// the table's own fields.
Fill these(Rows rows) {
  return [rows = std::move(rows)](Rows& out, const store::Row&) { out = rows; };
}
// The blank row is added first and then edited in place, so fields that `set` leaves alone keep
// their blank values. Without `set` the table starts with a single blank row.
Fill one(std::function<void(store::Row&)> set = {}) {
  return [set = std::move(set)](Rows& out, const store::Row& blank) {
    out.push_back(blank);
    if (set) set(out.back());
  };
}
/// Empty slots that already carry their plant's digit, so a load typed into one counts for it.
Fill empty_slots(const char* plant_digit) {
  // Captures the pointer, not the text, so the digit must outlive the closure; the string literals
  // passed below do.
  return [plant_digit](Rows& out, const store::Row& blank) {
    for (int i = 0; i < ch_ip::installed_slots; ++i) out.push_back(blank);
    for (auto& slot : out) {
      slot[ch_ip::CODE] = 0;
      slot[ch_ip::BNO] = plant_digit;
    }
  };
}

// Tags and index are written only when create_with_rows reports success. Otherwise the function
// returns before opening the table, which keeps a second installation from rebuilding the index of
// a table already in use.
void place(const fs::path& work, const TableFile& t) {
  if (!store::Table::create_with_rows(work / t.path, t.fields, t.fill) || t.tags.empty()) return;
  auto table = store::Table::open(work / t.path);
  table->set_tags(t.tags);
  table->write_index();
}

// Only the office gets a sender's name and telephone; the other settings are the same for both
// programs.
void settings(store::Row& r, Role role) {
  r[etc::NAME_TEL] = role == Role::office ? "출하실 031-555-0100" : "";
  r[etc::YEJUNG] = "Y";
  r[etc::DONG] = "Y";
  r[etc::COM_NAME] = "출하";
  r[etc::SHA_NAME] = "C";
  r[etc::PRT_INI] = "REPORT";
}

// Decimals are given as whole units and a number of places: 45 with one place is 4.5, and 15 is
// 1.5.
void ticket_settings(store::Row& r) {
  r[hoching::BATCH_M3_1] = text::Decimal(3);
  r[hoching::BATCH_M3_2] = text::Decimal(3);
  r[hoching::AIR1] = text::Decimal::from_units(45, 1);
  r[hoching::AIR2] = text::Decimal::from_units(15, 1);
  r[hoching::YUM] = "0.30kg/㎥ 이하";  // printed as it stands
  r[hoching::SHIPPER] = "출하담당";
  r[hoching::CLASS] = "보통";  // the kind of concrete on the ticket
  r[hoching::SAND] = "세척사";
  r[hoching::REMARK1] = "KS F 4009 인증제품";
}

/// A row of approval boxes for each report: three boxes, the one who made it first.
Fill approval_rows() {
  return [](Rows& out, const store::Row& blank) {
    for (const auto& report : common::report_catalogue()) {
      store::Row& r = out.emplace_back(blank);
      r[seo::SEO] = std::string(report.layout);
      r[seo::NO1] = 3;
      r[seo::MAN1] = "담  당";
      r[seo::MAN2] = "과  장";
      r[seo::MAN3] = "공장장";
    }
  };
}

/// What each program keeps in its own folder: settings, its ticket buffer and scratch tables.
std::vector<TableFile> local_tables(Role role) {
  using song_prt::Buffer;
  // Tables filled with one() start with a row because they hold a single record that is edited in
  // place, while those filled with no_rows() start empty.
  std::vector<TableFile> tables = {
      {"MADBF/etc.dbf", etc::fields(), one([role](store::Row& r) { settings(r, role); }), {}},
      {"SODBF/SONG3_PRT.DBF", song_prt::fields(Buffer::own), one(), {}},
      {"SEDBF/IM_SONG.DBF", songjang::fields(), no_rows(), {}},
      {"SODBF/IM_SONG.DBF", songjang::fields(), no_rows(), {}},
      {"SODBF/O_SONGJANG.DBF", songjang::fields(), no_rows(), {}},
      {"YEDBF/IM_YEJUNG.DBF", yejung::fields(), no_rows(), {}},
      {"WADBF/IM_WATOR.DBF", wator::fields(), no_rows(), {}},
      {"GRDBF/GRAPH.DBF", graph::fields(), one(), {}},
      {"GRDBF/GRAPH1.DBF", graph::fields(), one(), {}},
      {"GRDBF/GRAPH2.DBF", graph::fields(), one(), {}},
      {"TDBF/SEO.DBF", seo::fields(), approval_rows(), {}},
  };
  // The office opens its own table of the schedule's structure beside the day's files.
  if (role == Role::office) tables.push_back({"YEDBF/KUVO.DBF", yejung::fields(), no_rows(), {}});
  return tables;
}

/// The shared tables, kept at the station.
std::vector<TableFile> station_tables(const Masters* sample) {
  using song_prt::Buffer;
  // `make` runs at once and its rows move into the closure, so the masters need to live only until
  // this list is built. Without a sample the same tables are still created, only empty.
  auto rows = [&](Rows (*make)(const Masters&)) { return sample ? these(make(*sample)) : no_rows(); };
  return {
      {"MADBF/CH_IP1.DBF", ch_ip::fields(), empty_slots("1"), {}},
      {"MADBF/CH_IP2.DBF", ch_ip::fields(), empty_slots("2"), {}},
      {"MADBF/GER.DBF", ger::fields(), rows(customer_rows), ger::tags()},
      {"MADBF/HYUN.DBF", hyun::fields(), rows(site_rows), hyun::tags()},
      {"MADBF/BAEHAP.DBF", baehap::fields(), rows(mix_rows), baehap::tags()},
      {"MADBF/CARNO.DBF", carno::fields(), rows(truck_rows), carno::tags()},
      {"MADBF/GOLJAE.DBF", goljae::fields(), rows(aggregate_rows), goljae::tags()},
      {"MADBF/SIMENT.DBF", siment::fields(), rows(cement_rows), siment::tags()},
      {"MADBF/HOCHING.DBF", hoching::fields(), one(ticket_settings), {}},
      {"YEDBF/YEJUNG.DBF", yejung::fields(), no_rows(), {}},
      {"SODBF/SONGJANG.DBF", songjang::fields(), no_rows(), {}},
      {"WADBF/WATOR.DBF", wator::fields(), no_rows(), wator::tags()},
      {"SODBF/SONG_PRT.DBF", song_prt::fields(Buffer::plant1), one(), {}},
      {"SODBF/SONG2_PRT.DBF", song_prt::fields(Buffer::plant2), one(), {}},
      {"SODBF/IM_SONG1.DBF", songjang::fields(), no_rows(), {}},
      {"YEDBF/O_YEJUNG.DBF", yejung::fields(), no_rows(), {}},
  };
}

/// Forty past days and today's orders, in the station's day folders.
std::vector<TableFile> sample_days(const Masters& m, text::Date today) {
  using model::DayFile;
  // Folder and file name both come from the model's own functions, so the sample days lie where
  // those functions place a day of that kind.
  auto at = [](DayFile kind, text::Date day) {
    return fs::path(std::string(model::day_folder(kind))) / model::day_file_name(kind, day);
  };
  std::vector<TableFile> files;
  // Runs from the oldest day to yesterday. With today at 2026-01-05, back = 40 is 2025-11-26 and
  // back = 1 is 2026-01-04. Three files a day and today's schedule make 121 entries.
  for (int back = 40; back >= 1; --back) {
    text::Date day = today.plus_days(-back);
    SampleDay d = past_day(m, day);
    files.push_back({at(DayFile::schedule, day), yejung::fields(), these(std::move(d.schedule)), {}});
    files.push_back({at(DayFile::tickets, day), songjang::fields(), these(std::move(d.tickets)), {}});
    files.push_back(
        {at(DayFile::water_trips, day), wator::fields(), these(std::move(d.water_trips)), wator::tags()});
  }
  // Today gets a schedule but no tickets or water trips, as nothing has been shipped yet.
  files.push_back({at(DayFile::schedule, today), yejung::fields(), these(todays_orders(m, today)), {}});
  return files;
}

// A missing layout folder is no error: the plant is installed without layouts. The files are read
// in binary so their bytes arrive unchanged.
void layouts(const fs::path& work, const fs::path& from) {
  if (from.empty() || !fs::is_directory(from)) return;
  for (const auto& e : fs::directory_iterator(from)) {
    std::ifstream in(e.path(), std::ios::binary);
    store::place_new_file(work / "print" / e.path().filename(),
                          std::string((std::istreambuf_iterator<char>(in)), {}));
  }
}

// The folders come first because everything after them is written inside. create_directories
// accepts folders that exist and also makes parents, such as imsi for imsi/CHUL.
void working_folder(const fs::path& work, Role role, const fs::path& layout_folder) {
  for (const char* f : folders) fs::create_directories(work / f);
  layouts(work, layout_folder);
  store::place_new_file(work / std::string(model::record_file_name(role)), config_record(role));
  store::place_new_file(work / "site.ini", site_ini(role));
  for (const auto& t : local_tables(role)) place(work, t);
}

/// The weighing records' plant folders in the office, and mix designs for the sample's mixes.
void weighing_tables(const fs::path& dir, const Masters* sample) {
  // Stays empty without a sample; the weighing folders are installed either way.
  std::vector<weighing::MixDesignSeed> seeds;
  if (sample)
    for (const auto& m : sample->mixes)
      seeds.push_back({m.code, m.parts.size, m.parts.strength, m.parts.slump});
  weighing::install(office_folder(dir), dir / "office", seeds);
}

/// DIR/network/출하/C is the station's drive as the office reaches it.
void share(const fs::path& dir) {
  // The office maps the share itself (ws2.bat) and finds it by ws1.bat in the share's kestal folder.
  // A ws1.bat at the share's root lets its watch tell a stopped station from a broken link.
  store::place_new_file(office_folder(dir) / "ws2.bat", "");
  store::place_new_file(dir / "station" / "kestal" / "ws1.bat", "");
  store::place_new_file(dir / "station" / "ws1.bat", "");
  // This path has to match site.ini, whose network root leads from the office's working folder to
  // DIR/network; the computer's name and the share's name follow as folders.
  fs::path pc = dir / "network" / "출하";
  fs::create_directories(pc);
  fs::path link = pc / "C";
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // present and isn't created twice, which would throw. The target is relative to the folder
  // holding the link: two levels up from network/출하 is DIR, so the plant can be moved as a whole.
  if (!fs::exists(fs::symlink_status(link))) fs::create_directory_symlink("../../station", link);
}

}  // namespace

fs::path station_folder(const fs::path& dir) { return dir / "station" / "kestal" / "DISPO"; }
fs::path office_folder(const fs::path& dir) { return dir / "office" / "kestal" / "DISPO"; }

void install(const fs::path& dir, const Options& options) {
  fs::path station = station_folder(dir);
  working_folder(station, Role::station, options.layouts);
  working_folder(office_folder(dir), Role::office, options.layouts);
  install_phonebook(office_folder(dir), options.sample);
  share(dir);
  // The COM and LPT1 paths in site.ini lead to these two folders.
  fs::create_directories(dir / "ports");
  fs::create_directories(dir / "paper");

  // Must outlive the calls below, which take a pointer or reference into it. A null pointer is how
  // they learn that no sample was asked for.
  std::optional<Masters> sample;
  if (options.sample) sample = sample_masters();
  for (const auto& t : station_tables(sample ? &*sample : nullptr)) place(station, t);
  if (sample)
    for (const auto& t : sample_days(*sample, options.today)) place(station, t);
  weighing_tables(dir, sample ? &*sample : nullptr);
}

}  // namespace mkplant
