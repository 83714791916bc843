// The approval boxes of a report: the row made on first use, the titles in the order the
// layouts print them, names found whatever their case and blanks, and counts refused past 5.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/rules/approvals.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

using namespace common;

namespace {

class ApprovalsTest : public testing::Test {
 protected:
  // Declared before the workspace and so destroyed after it: the table is let go before its
  // directory.
  testing_support::TempDir dir;
  store::Workspace ws;
  store::Cursor* seo = nullptr;
  void SetUp() override {
    store::Table::create(dir / "SEO.DBF", seo::fields());
    // The workspace owns the cursor; this pointer is valid only as long as ws.
    seo = &ws.open(40, dir / "SEO.DBF", "CHUL_SEO");
  }
  // Writes to the row on which the cursor stands, so a lookup must come first. Title fields beyond
  // the given list keep their contents, and the list may not be longer than seo::titles.
  void set_row(int count, std::vector<std::string> titles) {
    seo->update([&](store::Row& r) {
      r[seo::NO1] = count;
      for (std::size_t i = 0; i < titles.size(); ++i) r[*seo::titles[i]] = titles[i];
    });
  }
};

TEST_F(ApprovalsTest, AReportMetFirstGetsThreeBoxesFoundAgainWhateverItsCaseAndBlanks) {
  Approvals boxes;
  look_up_approvals(*seo, "CAR_SONG", boxes);
  EXPECT_EQ(boxes.count, 3);
  // The boxes are numbered from the far end: the first title goes to box 3 of 3, the last to box
  // 1.
  EXPECT_EQ(boxes.title(3, 3), "담  당");
  EXPECT_EQ(boxes.title(3, 2), "대  리");
  EXPECT_EQ(boxes.title(3, 1), "실  장");
  // Meeting another report moves the cursor away, so the next lookup has to find the first row
  // again.
  look_up_approvals(*seo, "ger_SONG", boxes);
  for (const char* same : {"  car_song ", "Car_Song", "CAR _SONG"}) {
    look_up_approvals(*seo, same, boxes);
    EXPECT_EQ(seo->row().get(seo::SEO), "CAR_SONG") << same;
  }
  // Five lookups leave two rows, so no spelling made a row of its own.
  EXPECT_EQ(seo->table().count(), 2u);
}

TEST_F(ApprovalsTest, TitlesGoToTheBoxesOfTheirCountAndOtherCountsKeepTheirs) {
  Approvals boxes;
  look_up_approvals(*seo, "yejung", boxes);
  set_row(5, {"담당", "계장", "과장", "부장", "사장"});
  look_up_approvals(*seo, "yejung", boxes);
  EXPECT_EQ(boxes.count, 5);
  EXPECT_EQ(boxes.title(5, 5), "담당");
  EXPECT_EQ(boxes.title(5, 1), "사장");
  EXPECT_EQ(boxes.title(3, 3), "담  당");  // left from the earlier lookup
  // A count of 0 is valid and clears no titles: those of the five boxes remain.
  set_row(0, {});
  look_up_approvals(*seo, "yejung", boxes);
  EXPECT_EQ(boxes.count, 0);
  EXPECT_EQ(boxes.title(5, 5), "담당");
}

TEST_F(ApprovalsTest, ACountOutsideZeroToFiveIsRefused) {
  Approvals boxes;
  look_up_approvals(*seo, "TYPE_SONG", boxes);
  set_row(7, {});
  EXPECT_THROW(look_up_approvals(*seo, "TYPE_SONG", boxes), text::Failure);
  // The count of the earlier lookup is still there after the refusal.
  EXPECT_EQ(boxes.count, 3);
}

}  // namespace
