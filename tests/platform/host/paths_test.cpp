/*
 * Checks how a path in the station's style, with a drive letter, backslashes and any case, becomes
 * a path of the host. Each test lays out a small drive C in a scratch folder and compares what
 * Drives makes of a path with the real spelling on disk. Names that exist take the disk's
 * spelling, new ones keep their own, and a path that climbs out of its root is a failure.
 */
#include "platform/host/paths.h"

#include <gtest/gtest.h>

#include "scratch.h"
#include "thrown.h"

using host::Drives;
using host::Site;
using text::Fault;

namespace {

/// A station PC: drive C with the working folder kestal/DISPO and a few tables.
struct Station : Scratch {
  // GER.DBF and ger.dbf are two files only where the file system tells case apart, as the
  // exact-spelling checks need.
  Station() {
    file("station/kestal/DISPO/SODBF/so260105.dbf");
    file("station/kestal/DISPO/MADBF/GER.DBF");
    file("station/kestal/DISPO/MADBF/ger.dbf");
    file("station/kestal/DISPO/자료Kor/메모.TXT");
    // Two levels below the root of C, which sets how many ".." a relative path may hold.
    site.folder = root() / "station/kestal/DISPO";
    site.drives['C'] = root() / "station";
  }
  Site site;
};

}  // namespace

TEST(Paths, MatchEntriesIgnoringCaseWithEitherSlash) {
  Station s;
  Drives drives(s.site);
  auto dispo = s.root() / "station/kestal/DISPO";
  EXPECT_EQ(drives.host("C:\\KESTAL\\dispo\\SoDbf/SO260105.DBF"), dispo / "SODBF/so260105.dbf");
  EXPECT_EQ(drives.host("c:/kestal//DISPO/./sodbf\\"), dispo / "SODBF");
  EXPECT_EQ(drives.host("sodbf\\SO260105.DBF"), dispo / "SODBF/so260105.dbf");
  EXPECT_EQ(drives.host("..\\dispo\\자료kor\\메모.txt"), dispo / "자료Kor/메모.TXT");
  EXPECT_EQ(drives.host("madbf\\GER.DBF"), dispo / "MADBF/GER.DBF") << "the exact spelling wins";
  EXPECT_EQ(drives.host("madbf\\ger.dbf"), dispo / "MADBF/ger.dbf");
  // Neither file is spelt Ger.Dbf; GER.DBF comes first because capitals sort before small letters.
  EXPECT_EQ(drives.host("madbf\\Ger.Dbf"), dispo / "MADBF/GER.DBF") << "else the first in order";
}

TEST(Paths, PartsNotThereYetKeepTheirCase) {
  Station s;
  Drives drives(s.site);
  auto dispo = s.root() / "station/kestal/DISPO";
  // The folder exists and takes its spelling from the disk; the file does not and stays as typed.
  EXPECT_EQ(drives.host("C:\\kestal\\dispo\\sodbf\\SO260106.DBF"), dispo / "SODBF/SO260106.DBF");
  EXPECT_EQ(drives.host("New\\Sub\\x.Dbf"), dispo / "New/Sub/x.Dbf");
  EXPECT_EQ(drives.host("sodbf\\so260105.dbf\\x"), dispo / "SODBF/so260105.dbf/x") << "a file is no folder";
}

TEST(Paths, RefusesPathsOutsideTheirDrive) {
  Station s;
  Drives drives(s.site);
  struct Case {
    const char* path;
    Fault fault;
  };
  // From DISPO two ".." reach the drive's root and a third leaves it. An unknown drive is a
  // missing file, not a bad value.
  for (auto [path, fault] : {
           Case{"C:\\..\\secret", Fault::bad_value},
           Case{"C:\\kestal\\..\\..\\secret", Fault::bad_value},
           Case{"..\\..\\..\\secret", Fault::bad_value},
           Case{"\\kestal\\DISPO", Fault::bad_value},
           Case{"", Fault::bad_value},
           Case{"Q:\\kestal", Fault::file_missing},
       }) {
    auto [got, message] = thrown([&] { drives.host(path); });
    EXPECT_EQ(got, fault) << path;
    EXPECT_FALSE(message.empty()) << path;
  }
  EXPECT_EQ(drives.host("..\\..\\x"), s.root() / "station/x") << "the drive's root is as far as it goes";

  s.site.drives.clear();
  EXPECT_EQ(thrown([&] { Drives(s.site).host("..\\DISPO"); }).first, Fault::bad_value)
      << "a working folder on no drive is a root of its own";
}
