/*
 * Checks the table layer through a small DBF file that is written afresh for each fixture test and
 * opened in work area 5. Orders, seeks and cursor moves act on that area's cursor, while the
 * workspace switches decide what deleted records and failed seeks do. Visible rows are then
 * grouped, summed and saved as a new file. The last test needs no workspace and orders a table's
 * rows directly.
 */
#include "platform/store/workspace.h"

#include <gtest/gtest.h>

#include "platform/text/failure.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace store;
using text::Decimal;

namespace {

const Field<std::string> NAME{"NAME"};
const Field<Decimal> LUBE{"LUBE"};
const Field<std::string> CNO{"CNO"};

class WorkspaceTest : public testing::Test {
 protected:
  // Declared before `ws` so that it is destroyed after it: the workspace still has a table open in
  // this directory.
  testing_support::TempDir dir;
  Workspace ws;
  void SetUp() override {
    auto p = dir / "CARS.DBF";
    ASSERT_TRUE(Table::create(
        p, {{"CNO", Type::text, 4, 0}, {"NAME", Type::text, 20, 0}, {"LUBE", Type::number, 6, 2}}));
    auto t = Table::open(p);
    struct {
      const char *cno, *name, *lube;
    } rows[] = {{"1204", "박철수", "6.00"},
                {"0712", "김영희", "5.50"},
                {"3301", "이민호", "6.00"},
                {"0713", "강감찬", "1.25"}};
    for (const auto& r : rows)
      t->append([&](Row& row) {
        row[CNO] = r.cno;
        row[NAME] = r.name;
        row[LUBE] = Decimal::from_text(r.lube);
      });
    // Record numbers start at 1, so this is 이민호. The record stays in the file and only drops out
    // of view while `hide_deleted` is on.
    t->set_deleted(3, true);
    ws.open(5, p, "IM_CAR");
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& r : ws.at(5).rows()) out.push_back(r[NAME]);
    return out;
  }
};

TEST_F(WorkspaceTest, OrdersHideDeletedRowsUnlessSwitchedOff) {
  Cursor& c = ws.at(5);
  c.set_order(key::text("NAME"));  // Hangul sorts by its CP949 bytes: 가나다 order
  EXPECT_EQ(names(), (std::vector<std::string>{"강감찬", "김영희", "박철수"}));
  // The order is not set again, so the switch must act on an order already in place.
  ws.hide_deleted = false;
  EXPECT_EQ(names(), (std::vector<std::string>{"강감찬", "김영희", "박철수", "이민호"}));
  c.set_order(std::nullopt);
  EXPECT_EQ(names().front(), "박철수");
}

TEST_F(WorkspaceTest, SeeksByPrefixAndNearWhenAsked) {
  Cursor& c = ws.at(5);
  c.set_order(key::text("CNO"));
  // Both 0712 and 0713 start with 071; the seek stops at the first in key order.
  EXPECT_TRUE(c.seek("071"));
  EXPECT_EQ(c.row()[NAME], "김영희");
  EXPECT_FALSE(c.seek("1000"));
  EXPECT_TRUE(c.eof());
  ws.near_seek = true;
  // A near seek still reports false, but leaves the cursor on the next higher key: 1000 lands on
  // 1204. Past the last visible key, as with 9, there is nothing to land on.
  EXPECT_FALSE(c.seek("1000"));
  EXPECT_EQ(c.row()[CNO], "1204");
  EXPECT_FALSE(c.seek("9"));
  EXPECT_TRUE(c.eof());
}

TEST_F(WorkspaceTest, WalksForwardAndBackOverVisibleRows) {
  Cursor& c = ws.at(5);
  std::vector<RecNo> seen;
  for (c.top(); !c.eof(); c.next()) seen.push_back(c.recno());
  EXPECT_EQ(seen, (std::vector<RecNo>{1, 2, 4}));
  c.bottom();
  // From record 4 the step back passes over deleted record 3 and lands on 2.
  EXPECT_TRUE(c.previous());
  EXPECT_EQ(c.recno(), 2u);
  EXPECT_THROW(ws.at(6), text::Failure);
}

TEST_F(WorkspaceTest, GroupsSumsAndSavesAResult) {
  auto rows = ws.at(5).rows();
  auto groups = group_by(rows, key::number("LUBE"));
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups.begin()->second.front()->get(NAME), "강감찬");
  // 6.00 + 5.50 + 1.25; the deleted record would add another 6.00.
  EXPECT_EQ(sum(rows, LUBE, [](const Row&) { return true; }), Decimal::from_text("12.75"));

  Result result({{"NAME", Type::text, 20, 0}, {"출하량", Type::number, 9, 2}});
  for (const auto& [key, members] : groups) {
    Row& r = result.add();
    r[NAME] = members.front()->get(NAME);
    r[Field<Decimal>{"출하량"}] =
        sum(rows, LUBE, [&](const Row& x) { return key::of_number(x[LUBE]) == key; });
  }
  // The last argument turns the order round, so the largest sum is saved first.
  result.reorder(Order(result.rows(), key::number("출하량"), true));
  auto path = dir / "myResult.dbf";
  result.save(path);
  auto lines = testing_support::dbf_dump(path.string());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], R"({"NAME": "박철수", "출하량": 6.0})");
  EXPECT_EQ(lines[3], R"({"NAME": "강감찬", "출하량": 1.25})");
}

}  // namespace

TEST(Orders, DateTimesKeyInTimeOrder) {
  testing_support::TempDir dir;
  ASSERT_TRUE(Table::create(dir / "LOG.DBF", {{"NALJA", Type::datetime}}));
  auto t = Table::open(dir / "LOG.DBF");
  const Field<text::DateTime> NALJA{"NALJA"};
  // Later calls first in the file; a later time of an earlier day sorts before the next day.
  for (auto [day, ms] : {std::pair{2, 1000}, {1, 86'000'000}, {2, 0}, {1, 5}})
    t->append([&](Row& r) { r[NALJA] = text::DateTime{text::Date(2025, 3, day), ms}; });
  // By day and then milliseconds: records 4 and 2 are day 1, records 3 and 1 day 2.
  EXPECT_EQ(Order(t->rows(), key::datetime("NALJA")).recnos(), (std::vector<RecNo>{4, 2, 3, 1}));
}
