// The configuration record by byte position, its defaults, and the settings table.
#include "common/model/config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/model/etc.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

using namespace model;

namespace {

// A station record as a plant writes it: two plants on COM1 and COM2, share C:\kestal\DISPO.
const std::string station_record = std::string(" 11C2") + "   " +  // bytes 1-8
                                   "19600 N81" + "   " +           // 9-20: first port
                                   "29600 N81" +                   // 21-29: second port
                                   "C0CHUL C00" +                  // 30-39
                                   "kestal    " + " ";             // 40-50

// Overwrites bytes from a position counted from 1, as the record's layout is: with(record, 37,
// "H") changes index 36. The length stays the same as long as the new bytes fit inside the record.
std::string with(std::string record, std::size_t pos, std::string_view bytes) {
  return record.replace(pos - 1, bytes.size(), bytes);
}

// The port settings are put together from fixed positions: the bytes "9600 N81" after the port
// number come back as "9600,N,8,1". The folder loses its padding and gains a closing backslash.
TEST(ConfigRecord, FieldsByBytePosition) {
  ASSERT_EQ(station_record.size(), 50u);
  Config c = parse_record(station_record, Role::station);
  EXPECT_EQ(c.config_com, 1);
  EXPECT_EQ(c.bpan, "2");
  EXPECT_EQ(c.com1.number(), 1);
  EXPECT_EQ(c.com1.settings(), "9600,N,8,1");
  EXPECT_EQ(c.com2.number(), 2);
  EXPECT_EQ(c.ram_d, "C");
  EXPECT_EQ(c.company, 0);
  EXPECT_EQ(c.ch_kuvo, "CHUL");
  EXPECT_EQ(c.sha_d, "C:");
  EXPECT_EQ(c.def_dir, "kestal\\");
}

// Each case changes or cuts the good record and checks a single field, picked by a member pointer.
// A cut at 36 bytes ends just before the share drive at position 37, so the default "G:" applies,
// while a cut at 33 leaves only the first two letters of the role word.
TEST(ConfigRecord, EdgeCases) {
  struct Case {
    const char* what;
    std::string record;
    std::string Config::*field;
    const char* expect;
  } cases[] = {
      {"blank share drive", with(station_record, 37, " "), &Config::sha_d, "G:"},
      {"share drive H", with(station_record, 37, "H"), &Config::sha_d, "H:"},
      {"ten blanks of folder", with(station_record, 40, "          "), &Config::def_dir, ""},
      {"folder with a blank in front", with(station_record, 40, " kestal   "), &Config::def_dir, "kestal\\"},
      {"short record: no share drive", station_record.substr(0, 36), &Config::sha_d, "G:"},
      {"short record: no role word", station_record.substr(0, 33), &Config::ch_kuvo, "CH"},
      {"short record: no plant count", station_record.substr(0, 4), &Config::bpan, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parse_record(c.record, Role::station).*c.field, c.expect);
  }
  // The five bytes from position 10 end in a blank, which the speed must not keep.
  Config c = parse_record(with(station_record, 10, "9600 "), Role::station);
  EXPECT_EQ(c.com1.speed, "9600");
  c = parse_record(with(with(station_record, 2, "x"), 38, "1a"), Role::station);
  EXPECT_EQ(c.config_com, 0);  // not a digit
  EXPECT_EQ(c.t_majin, 0);
  // Twenty bytes end just before the second port, which starts at position 21: its number is then
  // 0 and its speed empty.
  c = parse_record(station_record.substr(0, 20), Role::station);
  EXPECT_EQ(c.com2.number(), 0);
  EXPECT_EQ(c.com2.speed, "");
  // The ten added bytes bring the record to 60, enough to cover the office's longer folder field.
  EXPECT_EQ(parse_record(with(station_record, 32, "KUVO") + "0123456789", Role::office).ch_kuvo, "KUVO");
  // The office's prefix runs over positions 40 to 59 and is taken whole, inner blanks and all;
  // the station's stops at 49.
  std::string record = station_record.substr(0, 39) + "kestal  site 2 DISPO" + " ";
  EXPECT_EQ(parse_record(record, Role::office).def_dir, "kestal  site 2 DISPO\\");
  EXPECT_EQ(parse_record(record, Role::station).def_dir, "kestal  si\\");
}

// Gives each test its own directory holding a settings table with the right fields and no rows. A
// test adds its row through settings() and writes config.lis itself when it needs one.
class ConfigFiles : public testing::Test {
 protected:
  // Declared before etc_path, whose initializer uses it.
  testing_support::TempDir dir;
  std::filesystem::path etc_path = dir / "MADBF" / "etc.dbf";
  void SetUp() override {
    std::filesystem::create_directory(dir / "MADBF");
    ASSERT_TRUE(store::Table::create(etc_path, etc::fields()));
  }
  void settings(const std::function<void(store::Row&)>& fill) { store::Table::open(etc_path)->append(fill); }
};

// No config.lis is written here, so every value comes from the defaults. The plant count is "1" in
// this case, whereas a record that is present but too short leaves it empty.
TEST_F(ConfigFiles, WithoutARecordTheProgramRunsOnDefaultsAndIsTold) {
  settings([](store::Row&) {});
  for (Role role : {Role::station, Role::office}) {
    ConfigRead r = read_config(dir.path(), role);
    EXPECT_TRUE(r.record_missing);
    EXPECT_EQ(r.config.bpan, "1");
    EXPECT_EQ(r.config.com1.number(), 0);
    EXPECT_EQ(r.config.company, 0);
    EXPECT_EQ(r.config.ch_kuvo, role_word(role));
    EXPECT_EQ(r.config.ram_d, "C");
    EXPECT_EQ(r.config.sha_d, "G:");
    EXPECT_EQ(r.config.def_dir, "");
  }
}

// Covers three kinds of setting: one with blanks in front, which are trimmed; one of blanks only,
// which gives way to its default "C"; and the company name, which the row never sets and which
// becomes "출하".
TEST_F(ConfigFiles, SettingsAreTrimmedAndDefaulted) {
  settings([](store::Row& r) {
    r[etc::NAME_TEL] = "  문의 031-000-0000";
    r[etc::YEJUNG] = "Y";
    r[etc::SHA_NAME] = "   ";
    r[etc::PRT_INI] = "DOS";
  });
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // read_config opens it. Binary mode keeps them exactly as given, since fields are found by
  // position.
  std::ofstream(dir / "config.lis", std::ios::binary) << with(station_record, 32, "KUVO") << "..........";
  ConfigRead r = read_config(dir.path(), Role::office);
  EXPECT_FALSE(r.record_missing);
  EXPECT_EQ(r.config.ch_kuvo, "KUVO");
  EXPECT_EQ(r.config.nname_tel, "문의 031-000-0000");
  EXPECT_EQ(r.config.yyejung, "Y");
  EXPECT_EQ(r.config.ccom_name, "출하");
  EXPECT_EQ(r.config.ssha_name, "C");
  EXPECT_TRUE(r.config.text_tickets());
  EXPECT_TRUE(r.config.two_plants());
  r.config.prt_use = "DOS 24";  // any mode that begins with DOS
  EXPECT_TRUE(r.config.text_tickets());
  r.config.prt_use = "REPORT";
  EXPECT_FALSE(r.config.text_tickets());
}

// A settings table that can't be read must not cost the values of config.lis: the failure is
// reported beside them, and the settings fall back to defaults.
TEST_F(ConfigFiles, SettingsTableMissingOrHeldIsReportedAndTheRecordStands) {
  // The padding is blanks here because the folder is checked below, and the office reads it up to
  // position 59.
  std::ofstream(dir / "config.lis", std::ios::binary)
      << with(with(station_record, 32, "KUVO"), 37, "H") << std::string(10, ' ');
  // Holding the table exclusively makes the first pass fail with file_in_use.
  auto held = store::Table::open(etc_path, store::Mode::exclusive);
  for (auto fault : {text::Fault::file_in_use, text::Fault::file_missing}) {
    SCOPED_TRACE(static_cast<int>(fault));
    ConfigRead r = read_config(dir.path(), Role::office);
    // Has to stop the test when no failure was reported, as the next line dereferences it.
    ASSERT_TRUE(r.settings_failure);
    EXPECT_EQ(r.settings_failure->fault(), fault);
    EXPECT_FALSE(r.record_missing);
    EXPECT_EQ(r.config.sha_d, "H:");
    EXPECT_EQ(r.config.def_dir, "kestal\\");
    EXPECT_EQ(r.config.ch_kuvo, "KUVO");
    EXPECT_EQ(r.config.ccom_name, "출하");
    // Prepares the second pass, which must find no table: the hold is released first, then the
    // file deleted. After the second pass both steps have nothing left to do, and remove only
    // returns false for an absent file.
    held.reset();
    std::filesystem::remove(etc_path);
  }
}

}  // namespace
