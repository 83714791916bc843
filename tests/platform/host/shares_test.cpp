/*
 * Each test builds a small PC in a scratch folder and drives it through host::Drives: letters are
 * mapped to shares, turned into paths on this machine and back, and unmapped. The Drives objects
 * share no memory. What one of them maps is seen by the next only because both are made from the
 * same Site, whose folder holds the list. Refusals are checked through thrown(), which turns an
 * exception into a fault and a message that can be compared.
 */
#include <gtest/gtest.h>

#include "platform/host/paths.h"
#include "scratch.h"
#include "thrown.h"

using host::Drives;
using host::Share;
using host::Site;
using text::Fault;

namespace {

/// The office PC: a local drive C and the station's drive reachable as \\출하\C.
struct Office : Scratch {
  Office() {
    // Under the network root the first folder is the computer and the second the share, so this
    // file is what \\출하\C\kestal\DISPO\SODBF\SO260105.DBF names.
    file("network/출하/C/kestal/DISPO/SODBF/SO260105.DBF");
    folder("office/kestal/DISPO");
    site.folder = root() / "office/kestal/DISPO";
    site.drives['C'] = root() / "office";
    site.network_root = root() / "network";
  }
  Site site;
};

}  // namespace

TEST(Shares, MappedLetterLeadsIntoTheShareAndOutlivesTheProgram) {
  Office o;
  {
    Drives first(o.site);
    // The letter is given small and asked for as a capital: letters match in either case. The
    // share name keeps the case it was typed in, although its folder is C.
    first.map_share('g', "출하", "c");
    EXPECT_EQ(first.mapped('G'), (Share{"출하", "c"}));
  }
  Drives second(o.site);
  EXPECT_EQ(second.mapped('g'), (Share{"출하", "c"}));
  // No part of this path has the case it has on disk. G: leads to network/출하/C, then KESTAL must
  // find kestal, dispo DISPO, and so on down to the file.
  EXPECT_EQ(second.host("G:\\KESTAL\\dispo\\sodbf\\so260105.dbf"),
            o.root() / "network/출하/C/kestal/DISPO/SODBF/SO260105.DBF");
  second.unmap('G');
  // A fresh Drives shows that the letter is gone from the stored list too, not just from the
  // object that unmapped it.
  EXPECT_EQ(Drives(o.site).mapped('G'), std::nullopt);
  EXPECT_EQ(thrown([&] { Drives(o.site).host("G:\\kestal"); }).first, Fault::file_missing);
}

TEST(Shares, PathsOfThisPcAreNamedAsThePlantNamesThem) {
  Office o;
  // C2 begins with the same letters as the mapped share C. A plain comparison of prefixes would
  // turn its paths into G:2\x.DBF.
  o.folder("network/출하/C2");
  Drives drives(o.site);
  drives.map_share('G', "출하", "C");
  std::string r = o.root().string();
  struct Case {
    std::string text, named;
  };
  const Case cases[] = {
      {"없음: " + r + "/network/출하/C/kestal/DISPO/SODBF/SO260105.DBF (손상)",
       "없음: G:\\kestal\\DISPO\\SODBF\\SO260105.DBF (손상)"},
      {r + "/office/kestal/DISPO/MADBF/etc.dbf, " + r + "/network/출하/C/x.DBF",
       "C:\\kestal\\DISPO\\MADBF\\etc.dbf, G:\\x.DBF"},
      {r + "/network/출하/C2/x.DBF", r + "/network/출하/C2/x.DBF"},  // a sibling of the share
      {"/usb/x.DBF", "/usb/x.DBF"},
      {"/copy" + r + "/office/x.DBF", "/copy" + r + "/office/x.DBF"},  // a drive's folder inside another path
  };
  for (const Case& c : cases) EXPECT_EQ(drives.plant_names(c.text), c.named) << c.text;
}

TEST(Shares, NamesMustBePlainNames) {
  Office o;
  Drives drives(o.site);
  for (std::string_view bad : {"", "a\\b", "a/b", "..", ".", "a..b", "C:", "a\tb", "a\nb", "\x7F"}) {
    EXPECT_EQ(thrown([&] { drives.map_share('G', bad, "C"); }).first, Fault::bad_value) << bad;
    EXPECT_EQ(thrown([&] { drives.map_share('G', "출하", bad); }).first, Fault::bad_value) << bad;
  }
  // The limit is met from both sides: 64 characters are refused, 63 are accepted. The folder
  // exists under the 63-character name, so the mapping of H can succeed.
  std::string longest(63, 'x');
  o.folder("network/Office PC.1/" + longest);
  EXPECT_EQ(thrown([&] { drives.map_share('G', "Office PC.1", longest + "x"); }).first, Fault::bad_value);
  drives.map_share('H', "Office PC.1", longest);
  // A letter and colon with nothing after them stand for the share's own folder.
  EXPECT_EQ(drives.host("h:"), o.root() / "network/Office PC.1" / longest);
}

TEST(Shares, RefusedAsTheSystemRefusesThem) {
  Office o;
  Drives drives(o.site);
  drives.map_share('G', "출하", "C");
  struct Case {
    const char* what;
    std::function<void()> call;
    Fault fault;
  };
  for (const auto& [what, call, fault] : {
           Case{"local drive in use", [&] { drives.map_share('C', "출하", "C"); }, Fault::file_in_use},
           Case{"mapped again", [&] { drives.map_share('g', "출하", "C"); }, Fault::file_in_use},
           Case{"no such share", [&] { drives.map_share('H', "출하", "D"); }, Fault::file_missing},
           Case{"no such computer", [&] { drives.map_share('H', "pc & del", "C"); }, Fault::file_missing},
           Case{"not a letter", [&] { drives.map_share('1', "출하", "C"); }, Fault::bad_value},
           Case{"local drive unmapped", [&] { drives.unmap('c'); }, Fault::bad_value},
           Case{"nothing to unmap", [&] { drives.unmap('H'); }, Fault::file_missing},
       }) {
    auto [got, message] = thrown(call);
    EXPECT_EQ(got, fault) << what;
    EXPECT_FALSE(message.empty()) << what;
  }
  EXPECT_EQ(drives.host("C:\\kestal"), o.root() / "office/kestal") << "the local drive is still there";
  EXPECT_EQ(Drives(o.site).mapped('H'), std::nullopt);

  o.site.network_root.reset();
  EXPECT_EQ(thrown([&] { Drives(o.site).map_share('H', "출하", "C"); }).first, Fault::file_missing);
}

TEST(Shares, DamagedListIsRefused) {
  Office o;
  // The first line is good and the second has .. for a computer. One bad line refuses the whole
  // list, already in the constructor, so G is not kept on its own.
  o.file("office/kestal/DISPO/mapped_drives.txt", "G: \\\\출하\\C\nH: \\\\..\\C\n");
  EXPECT_EQ(thrown([&] { Drives drives(o.site); }).first, Fault::file_damaged);
}
