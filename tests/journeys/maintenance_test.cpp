// The maintenance editor at the station, as a maintainer meets it: a right-click on "일보인쇄", the
// tables chosen, the trucks table picked in the file dialog, a field widened in the structure
// editor, a row edited in the table window, and the station back in a fresh cycle with every row;
// the office through the same cycle, its share kept.
#include <gtest/gtest.h>

#include "common/model/carno.h"
#include "platform/host/paths.h"
#include "platform/host/site.h"
#include "platform/store/table.h"
#include "tests/journeys/journey.h"

namespace fs = std::filesystem;
using journey::Journey;

namespace {

const char* const station_title = "레미콘 출하관리 시스템";

std::vector<std::pair<std::string, std::string>> trucks(const fs::path& table) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& r : store::Table::open(table)->rows())
    out.emplace_back(r.get(carno::CNO), r.get(carno::NAME));
  return out;
}

/// The program's window takes the keyboard back, then Esc and "예" end it.
int quit(Journey& j, const char* title) {
  j.settle();
  j.activate(title);
  return j.quit();
}

TEST(MaintenanceJourney, ATableWidenedAndEditedBetweenTwoCyclesKeepsEveryRow) {
  Journey j;
  fs::path table = j.station() / "MADBF/CARNO.DBF";
  auto before = trucks(table);
  ASSERT_GT(before.size(), 2u);
  j.start("dispo", j.station());
  ASSERT_TRUE(j.wait_window(station_title, 15));
  j.settle();
  j.click(station_title, 376, 650, 1, 3);  // right-click on "일보인쇄"
  ASSERT_TRUE(j.wait_window("Program Edit."))
      << (j.screenshot("maintenance-editor"), "see maintenance-editor.png");
  j.keys({"3", "Return"});  // tables, and "수정"
  ASSERT_TRUE(j.wait_window("화일 선택")) << (j.screenshot("maintenance-files"), "see maintenance-files.png");
  EXPECT_FALSE(fs::exists(j.station() / "CHUL.$$$")) << "the cycle has ended";
  j.type("MADBF/CARNO.DBF");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_window("테이블 구조"))
      << (j.screenshot("maintenance-structure"), "see maintenance-structure.png");
  j.keys({"Down", "Right", "Right"});  // NAME's width
  j.type("24");
  j.keys({"Return", "ctrl+s"});
  ASSERT_TRUE(j.wait_until([&] {
    try {
      return store::Table::open(table)->schema()->fields()[1].length == 24;
    } catch (const std::exception&) {
      return false;
    }
  })) << (j.screenshot("maintenance-widened"), "see maintenance-widened.png");
  j.settle();
  j.keys({"Right"});
  j.type("KIM");
  j.keys({"Return"});
  ASSERT_TRUE(j.wait_until([&] { return trucks(table).front().second == "KIM"; }))
      << (j.screenshot("maintenance-row"), "see maintenance-row.png");
  j.keys({"alt+F4"});  // the table window closes: the station starts again

  ASSERT_TRUE(j.wait_until([&] { return fs::exists(j.station() / "CHUL.$$$"); }, 15));
  ASSERT_TRUE(j.wait_window(station_title, 15));
  auto after = trucks(table);
  before.front().second = "KIM";
  EXPECT_EQ(after, before) << "every row, the edited one changed";
  EXPECT_EQ(quit(j, station_title), 0);
  EXPECT_FALSE(fs::exists(j.station() / "CHUL.$$$"));
}

TEST(MaintenanceJourney, TheOfficeLeavesItsCycleForTheFileStepAndComesBackOnTheShare) {
  Journey j;
  const char* office_title = "레미콘 출하현황 시스템";
  j.start("rkuvo", j.office());
  ASSERT_TRUE(j.wait_window(office_title, 15));
  j.settle();
  j.click(office_title, 934, 15, 1, 3);  // right-click on "지난일자 출하확인"
  ASSERT_TRUE(j.wait_window("Program Edit.")) << (j.screenshot("office-editor"), "see office-editor.png");
  j.keys({"2", "Return"});  // program texts
  ASSERT_TRUE(j.wait_window("화일 선택")) << (j.screenshot("office-files"), "see office-files.png");
  j.keys({"Escape"});  // nothing chosen: straight into the next cycle
  ASSERT_TRUE(j.wait_window(office_title, 15)) << (j.screenshot("office-again"), "see office-again.png");
  EXPECT_TRUE(host::Drives(host::Site::read(j.office())).mapped('G')) << "the mapping stays across cycles";
  EXPECT_EQ(quit(j, office_title), 0);
  EXPECT_FALSE(host::Drives(host::Site::read(j.office())).mapped('G'));
}

}  // namespace
