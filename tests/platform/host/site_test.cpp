/*
 * Site::read turns the site.ini of a working folder into drives, network root, ports, printer and
 * texts, and these tests write such files and compare the result field by field. A file that is
 * absent gives a Site with just its folder set, while one that cannot be understood throws
 * file_damaged and names site.ini.
 */
#include "platform/host/site.h"

#include <gtest/gtest.h>

#include "platform/text/failure.h"
#include "scratch.h"

using host::Site;
using text::Fault;

TEST(Site, ReadsEverySectionAndStartsRelativePathsAtTheWorkingFolder) {
  Scratch s;
  auto work = s.folder("station/kestal/DISPO");
  // The file mixes what editors leave behind: a UTF-8 byte order mark before the comment, CRLF and
  // LF line ends, capitals in section names and spaces around =.
  s.file("station/kestal/DISPO/site.ini",
         "\xEF\xBB\xBF; station\r\n"
         "[drives]\r\nc = ../..\r\n"
         "[Network]\nroot=../../../network\n"
         "[ports]\ncom1=../../../ports/COM1\nLPT1=/dev/lp0\n"
         "[printer]\npdf=\n"
         "[texts]\nplant_place = 본사\ntform7=\nSupplier_Tel=02-123-4567\n");
  Site site = Site::read(work);
  EXPECT_EQ(site.folder, work);
  // The small c becomes the key C, and ../.. from station/kestal/DISPO comes out as station, with
  // no dots left in the path.
  EXPECT_EQ(site.drives, (std::map<char, std::filesystem::path>{{'C', s.root() / "station"}}));
  EXPECT_EQ(site.network_root, s.root() / "network");
  EXPECT_EQ(site.port("COM1"), s.root() / "ports/COM1");
  EXPECT_EQ(site.port("lpt1"), "/dev/lp0");
  EXPECT_EQ(site.port("COM2"), std::nullopt);
  EXPECT_EQ(site.pdf, std::nullopt) << "an empty value leaves the setting unset";
  // An empty text stays as an entry, unlike the empty pdf setting, and the keys keep their case.
  EXPECT_EQ(site.texts, (std::map<std::string, std::string>{
                            {"plant_place", "본사"}, {"tform7", ""}, {"Supplier_Tel", "02-123-4567"}}));
}

TEST(Site, NoFileLeavesEverythingUnset) {
  Scratch s;
  Site site = Site::read(s.root());
  EXPECT_EQ(site.folder, s.root());
  EXPECT_TRUE(site.drives.empty());
  EXPECT_FALSE(site.network_root);
  EXPECT_TRUE(site.ports.empty());
  EXPECT_TRUE(site.texts.empty());
}

TEST(Site, RefusesFilesThatMakeNoSense) {
  // In turn: bytes that are not UTF-8, a drive name of two letters, and a line without =.
  for (std::string_view bad : {
           "[texts]\nplant_place=\xBA\xBB\xBB\xE7\n",  // 본사 saved as CP949
           "[drives]\nCD=../..\n",
           "[ports]\nCOM1 ../ports/COM1\n",
       }) {
    Scratch s;
    s.file("site.ini", bad);
    try {
      Site::read(s.root());
      ADD_FAILURE() << bad;
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), Fault::file_damaged) << bad;
      EXPECT_NE(std::string(f.what()).find("site.ini"), std::string::npos) << f.what();
    }
  }
}
