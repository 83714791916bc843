// mkplant as a plant's installer: what it makes, that outside readers read it, and that it never
// overwrites a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/model/config.h"
#include "common/model/day_files.h"
#include "common/model/ger.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using store::Table;
using testing::HasSubstr;

namespace {

// Runs the installer on `dir` and gives its exit status, or -1 when it did not start or was ended
// by a signal. What it prints is dropped.
int mkplant(const fs::path& dir, bool sample) {
  std::vector<std::string> argv{MKPLANT, dir.string()};
  if (sample) argv.push_back("--sample");
  return testing_support::run(argv).status;
}

fs::path station(const fs::path& dir) { return dir / "station/kestal/DISPO"; }
fs::path office(const fs::path& dir) { return dir / "office/kestal/DISPO"; }

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Every file under `dir` (not through the share's link) with its bytes and time of change.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& dir) {
  // Keyed by path and therefore sorted, which lets two snapshots be compared as a whole or walked
  // side by side. is_regular_file() follows links, so a link to a file has to be left out by the
  // second test.
  std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink()) files[e.path()] = {bytes_of(e.path()), e.last_write_time()};
  return files;
}

std::vector<fs::path> tables_under(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".DBF" || ext == ".dbf")) out.push_back(e.path());
  }
  return out;
}

store::RecNo rows(const fs::path& p) { return Table::open(p)->count(); }

// One sample plant, made once and shared by the tests of this suite, which therefore must leave it
// unchanged. A test that alters a plant makes its own.
class SamplePlant : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testing_support::TempDir;
    ASSERT_EQ(mkplant(dir_->path(), true), 0);
  }
  // The folder is held by pointer so that it is removed when the suite ends, not at program exit.
  static void TearDownTestSuite() { delete dir_; }
  static fs::path dir() { return dir_->path(); }
  static inline testing_support::TempDir* dir_ = nullptr;
};

TEST_F(SamplePlant, EveryTableReadsTheSameToAnOutsideReader) {
  auto tables = tables_under(dir() / "station");
  auto office_tables = tables_under(dir() / "office");
  tables.insert(tables.end(), office_tables.begin(), office_tables.end());
  // Guards the loop below, which would pass without checking anything if no tables were found.
  ASSERT_GT(tables.size(), 140u);
  for (const auto& path : tables) {
    SCOPED_TRACE(path.string());
    auto lines = testing_support::dbf_dump(path.string());
    auto t = Table::open(path);
    ASSERT_EQ(lines.size(), t->count() + 1);
    const auto& fields = t->schema()->fields();
    for (const auto& f : fields) EXPECT_THAT(lines[0], HasSubstr("\"" + f.name + "\""));
    for (store::RecNo n = 1; n <= t->count(); ++n) {
      store::Row r = t->read(n);
      for (std::size_t c = 0; c < fields.size(); ++c) {
        // Values are compared for text fields; the other types are checked by field name and
        // record count.
        if (fields[c].type != store::Type::text) continue;
        EXPECT_THAT(lines[n],
                    HasSubstr("\"" + fields[c].name + "\": \"" + r.text(static_cast<int>(c)) + "\""));
      }
    }
  }
}

// Checks that the sample data is varied enough to be useful: kinds of customers, mixes, ticket
// states, plants and tickets past midnight.
TEST_F(SamplePlant, HoldsTheMastersTodaysOrdersAndFortyVariedDays) {
  fs::path st = station(dir());
  EXPECT_EQ(rows(st / "MADBF/CARNO.DBF"), 40u);
  std::set<char> first_digits;
  for (const auto& r : Table::open(st / "MADBF/GER.DBF")->rows()) first_digits.insert(r.get(ger::GCODE)[0]);
  EXPECT_TRUE(first_digits.count('1') && first_digits.count('2') && first_digits.count('3'));
  // The third column of all rows is joined into one string, so that finding "1:3" means at least
  // one row has it.
  std::string strengths;
  for (const auto& r : Table::open(st / "MADBF/BAEHAP.DBF")->rows()) strengths += r.text(2) + " ";
  EXPECT_THAT(strengths, HasSubstr("1:3"));
  EXPECT_THAT(strengths, HasSubstr("1:4"));

  std::set<int> statuses;
  std::set<std::string> plants;
  int after_midnight = 0, days = 0;
  for (const auto& e : fs::directory_iterator(st / "SODBF")) {
    auto day = model::day_of_file_name(e.path().filename().string());
    // A name that gives no day belongs to another kind of table and is not counted.
    if (!day) continue;
    ++days;
    // Each day with tickets must have its schedule and its water trips as well.
    EXPECT_TRUE(fs::exists(model::day_file_path(st, model::DayFile::schedule, *day)));
    EXPECT_TRUE(fs::exists(model::day_file_path(st, model::DayFile::water_trips, *day)));
    for (const auto& t : Table::open(e.path())->rows()) {
      statuses.insert(t[songjang::CHEK]);
      plants.insert(t[songjang::BNO]);
      // A ticket dated later than its file's day, as when the file of the 5th holds one of the
      // 6th, was made after midnight and still belongs to the day before.
      if (t[songjang::DATE] > *day) ++after_midnight;
    }
  }
  EXPECT_EQ(days, 40);
  EXPECT_EQ(statuses.size(), 7u);
  EXPECT_EQ(plants, (std::set<std::string>{"1", "2", "3", "4"}));
  EXPECT_GT(after_midnight, 0);
  // Today's orders: the latest schedule, with no tickets yet.
  std::optional<text::Date> today;
  // "Today" is the latest day among the schedules, not the clock's date, so the result does not
  // depend on when the test runs.
  for (const auto& e : fs::directory_iterator(st / "YEDBF"))
    if (auto d = model::day_of_file_name(e.path().filename().string()); d && (!today || *d > *today))
      today = d;
  ASSERT_TRUE(today);
  EXPECT_EQ(rows(model::day_file_path(st, model::DayFile::schedule, *today)), 12u);
  EXPECT_FALSE(fs::exists(model::day_file_path(st, model::DayFile::tickets, *today)));
}

TEST_F(SamplePlant, MastersAndWaterTripsCarryTheirIndexFiles) {
  // Customers by name, as another program reads the structural index.
  auto dump = testing_support::run(
      {"/usr/bin/index_dump", "--type=char", "--tag=T_SAHO", (station(dir()) / "MADBF/GER.CDX").string()});
  ASSERT_EQ(dump.status, 0);
  std::vector<std::string> keys;
  std::istringstream lines(dump.out);
  // Cuts each line at its last space, leaving the key; searching from the end matters because a
  // name may hold spaces itself.
  for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.rfind(' ')));
  // One key for each record, and in the next check byte order, which is how std::string compares.
  EXPECT_EQ(keys.size(), rows(station(dir()) / "MADBF/GER.DBF"));
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  for (const auto& day : fs::directory_iterator(station(dir()) / "WADBF")) {
    // IM_WATOR is the one table here that is not asked for an index file.
    if (day.path().extension() != ".DBF" || day.path().stem() == "IM_WATOR") continue;
    EXPECT_TRUE(fs::exists(fs::path(day.path()).replace_extension(".CDX"))) << day.path();
  }
}

// Two runs into different folders must give the same files with the same bytes. Times of change
// are left out, since they naturally differ.
TEST_F(SamplePlant, IsTheSameEachTime) {
  testing_support::TempDir again;
  ASSERT_EQ(mkplant(again.path(), true), 0);
  auto first = snapshot(dir()), second = snapshot(again.path());
  ASSERT_EQ(first.size(), second.size());
  // Equal sizes were asserted, so both iterators end together. The names are compared relative to
  // their own folder, as the roots differ.
  for (auto a = first.begin(), b = second.begin(); a != first.end(); ++a, ++b) {
    EXPECT_EQ(fs::relative(a->first, dir()), fs::relative(b->first, again.path()));
    // Compared inside EXPECT_TRUE so that a failure prints the path and not the bytes of whole
    // files.
    EXPECT_TRUE(a->second.first == b->second.first) << a->first;
  }
}

// Without --sample: the folders, settings and empty tables that both programs start from.
TEST(Mkplant, InstallsBothProgramsAndTheShareBetweenThem) {
  testing_support::TempDir dir;
  ASSERT_EQ(mkplant(dir.path(), false), 0);
  fs::path st = station(dir.path());
  for (const char* f :
       {"MADBF", "YEDBF", "SODBF", "WADBF", "SEDBF", "GRDBF", "TDBF", "idx", "imsi/CHUL", "print"}) {
    EXPECT_TRUE(fs::is_directory(st / f)) << f;
    EXPECT_TRUE(fs::is_directory(office(dir.path()) / f)) << f;
  }
  EXPECT_TRUE(fs::is_directory(dir / "ports") && fs::is_directory(dir / "paper"));
  // The office reaches the station's folder through the share.
  EXPECT_TRUE(fs::equivalent(dir / "network/출하/C/kestal/DISPO/MADBF/CH_IP1.DBF", st / "MADBF/CH_IP1.DBF"));
  // Seen from office/kestal/DISPO, three steps up lead to the plant's folder, and network lies
  // beside office there.
  EXPECT_THAT(bytes_of(office(dir.path()) / "site.ini"), HasSubstr("root=../../../network\n"));

  // The same reader is used for both folders, each with its own role, and the two must come out
  // different where station and office differ.
  model::Config s = model::read_config(st, model::Role::station).config;
  EXPECT_EQ(s.ch_kuvo, "CHUL");
  EXPECT_EQ(s.sha_d, "C:");
  EXPECT_EQ(s.def_dir, "kestal\\");
  EXPECT_TRUE(s.two_plants());
  EXPECT_EQ(s.company, 0);
  EXPECT_EQ(s.com2.settings(), "9600,N,8,1");
  EXPECT_EQ(s.yyejung, "Y");
  EXPECT_EQ(s.ddong, "Y");
  EXPECT_FALSE(s.text_tickets());
  model::ConfigRead o = model::read_config(office(dir.path()), model::Role::office);
  EXPECT_FALSE(o.record_missing);
  EXPECT_EQ(o.config.ch_kuvo, "KUVO");
  EXPECT_EQ(o.config.sha_d, "G:");
  EXPECT_EQ(o.config.def_dir, "kestal\\");
  // These two names are the folders under network in the path checked above, 출하 and then C.
  EXPECT_EQ(o.config.ccom_name, "출하");
  EXPECT_EQ(o.config.ssha_name, "C");
  EXPECT_EQ(bytes_of(office(dir.path()) / "config.lis").size(), 60u);

  // Both queue tables begin with five slots holding zero. raw() shows the field with its padding,
  // so the width of two is checked too.
  for (const char* q : {"MADBF/CH_IP1.DBF", "MADBF/CH_IP2.DBF"}) {
    auto slots = Table::open(st / q)->rows();
    ASSERT_EQ(slots.size(), 5u);
    for (const auto& r : slots) EXPECT_EQ(r.raw(0), " 0");
  }
  // The masters are there but hold no rows, as do the tables in the next loop.
  for (const char* m : {"GER", "HYUN", "BAEHAP", "CARNO", "GOLJAE", "SIMENT"})
    EXPECT_EQ(rows(st / "MADBF" / (std::string(m) + ".DBF")), 0u) << m;
  for (const char* t : {"YEDBF/YEJUNG.DBF", "SODBF/SONGJANG.DBF", "WADBF/WATOR.DBF", "SEDBF/IM_SONG.DBF"})
    EXPECT_EQ(rows(st / t), 0u) << t;
  // These two are installed with a single row even without sample data.
  EXPECT_EQ(rows(st / "MADBF/HOCHING.DBF"), 1u);
  EXPECT_EQ(rows(office(dir.path()) / "SODBF/SONG3_PRT.DBF"), 1u);
  EXPECT_FALSE(fs::exists(office(dir.path()) / "MADBF/CH_IP1.DBF"));  // the office uses the station's
}

// Makes three changes by hand, a record, a line in site.ini and a deleted file, then runs the
// installer over them.
TEST(Mkplant, RunAgainChangesNothingAndKeepsWhatWasChangedByHand) {
  testing_support::TempDir dir;
  ASSERT_EQ(mkplant(dir.path(), true), 0);
  fs::path st = station(dir.path());
  Table::open(st / "MADBF/GER.DBF")->update(1, [](store::Row& r) { r[ger::GERAE] = "고친 이름"; });
  std::ofstream(st / "site.ini", std::ios::app) << "; 손으로 고침\n";
  fs::remove(st / "SODBF/SONG_PRT.DBF");
  // Taken after the changes and before the second run. It holds times as well as bytes, so even
  // rewriting a file with the same content would be noticed.
  auto before = snapshot(dir.path());

  ASSERT_EQ(mkplant(dir.path(), true), 0);
  auto after = snapshot(dir.path());
  ASSERT_TRUE(after.count(st / "SODBF/SONG_PRT.DBF"));  // a missing file is installed again
  // The reinstalled file is taken out because it was not there before; everything else must match
  // exactly.
  after.erase(st / "SODBF/SONG_PRT.DBF");
  EXPECT_TRUE(before == after);
  EXPECT_EQ(Table::open(st / "MADBF/GER.DBF")->read(1)[ger::GERAE], "고친 이름");
  // A run without --sample on a plant that has sample data succeeds too and leaves the number of
  // files as it was after the second run.
  EXPECT_EQ(mkplant(dir.path(), false), 0);
  EXPECT_TRUE(snapshot(dir.path()).size() == before.size() + 1);
}

TEST(Mkplant, RefusesWithoutAFolder) {
  // Status 2 is asked for exactly, which sets a refusal apart from a program that did not start,
  // where run() gives -1. No folder and two folders are both refused.
  EXPECT_EQ(testing_support::run({MKPLANT}).status, 2);
  EXPECT_EQ(testing_support::run({MKPLANT, "a", "b"}).status, 2);
}

}  // namespace
