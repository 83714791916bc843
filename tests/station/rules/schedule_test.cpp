// The schedule's reordering and the day's totals and export copies.
#include <gtest/gtest.h>

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/totals.h"
#include "station/rules/export_copies.h"
#include "station/rules/reorder.h"
#include "station/rules/slot_entry.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using text::Decimal;

namespace {

struct Order {
  char name;
  // The volume still to be delivered, as text; zero marks the order as completed.
  const char* jan;
  bool deleted = false;
};

class Schedule : public testing::Test {
 protected:
  testing_support::TempDir dir;
  std::unique_ptr<store::Table> table;

  // Can be called several times in a test, creating the same file anew each time. Codes run from 1
  // in the order given, and the deleted mark is set after the append because it needs the record
  // number.
  void fill(const std::vector<Order>& orders) {
    auto path = dir / "YE.DBF";
    ASSERT_TRUE(store::Table::create(path, yejung::fields(), true));
    table = store::Table::open(path);
    int code = 0;
    for (const auto& o : orders) {
      store::RecNo n = table->append([&](store::Row& r) {
        r[yejung::CODE] = ++code;
        r[yejung::SAHO] = std::string(1, o.name);
        r[yejung::JAN] = Decimal::from_text(o.jan);
      });
      if (o.deleted) table->set_deleted(n, true);
    }
  }
  /// Names in record order, deleted ones in brackets.
  std::string order() {
    std::string out;
    for (const auto& r : table->rows())
      out += r.deleted() ? "[" + r.get(yejung::SAHO) + "]" : r.get(yejung::SAHO);
    return out;
  }
};

// Rows passed over keep their deleted mark: moving B of AB[C]DE to the bottom shifts C from record
// 3 to 2, still deleted. A row that is itself moved comes back without the mark, even where it
// already stood in place, as the [A] and [C] cases show.
TEST_F(Schedule, MovesKeepEveryOrderOnceWithItsMark) {
  struct Case {
    const char* move;
    store::RecNo row;
    std::string before, after;
  } cases[] = {
      {"bottom", 2, "AB[C]DE", "A[C]DEB"}, {"bottom", 5, "ABCDE", "ABCDE"}, {"top", 4, "AB[C]DE", "DAB[C]E"},
      {"top", 1, "[A]BC", "ABC"},          {"bottom", 3, "AB[C]", "ABC"},
  };
  for (const auto& c : cases) {
    std::vector<Order> orders;
    bool deleted = false;
    // Brackets are not rows; they switch the mark for the letters between them.
    for (char ch : c.before) {
      if (ch == '[' || ch == ']') {
        deleted = ch == '[';
        continue;
      }
      orders.push_back({ch, "1", deleted});
    }
    fill(orders);
    if (std::string(c.move) == "bottom") {
      station::move_to_bottom(*table, c.row);
    } else {
      station::move_to_top(*table, c.row);
    }
    EXPECT_EQ(order(), c.after) << c.move << " " << c.row << " of " << c.before;
  }
}

TEST_F(Schedule, CompletedOrdersGoDownAndTheirBlockRotates) {
  // B and D stand at exactly zero and are completed. E at -2 has gone past its schedule and stays
  // with the open orders.
  fill({{'A', "5"}, {'B', "0"}, {'C', "3"}, {'D', "0"}, {'E', "-2"}});
  station::completed_to_bottom(*table);
  EXPECT_EQ(order(), "ACEDB");  // five passes over two completed rows rotate them by one
  // Taking the first completed row to the bottom once for each of the three rows gives BCA, CAB
  // and CBA, so an odd number of passes leaves the pair swapped.
  fill({{'A', "0"}, {'B', "0"}, {'C', "1"}});
  station::completed_to_bottom(*table);
  EXPECT_EQ(order(), "CBA");
  // In restore mode only the first move sees the deleted rows: it hides them again.
  fill({{'B', "0"}, {'A', "0"}, {'C', "5"}});
  table->set_deleted(2, true);
  station::completed_to_bottom(*table, true);
  EXPECT_EQ(order(), "[A]CB") << "the deleted A stays where the first move left it";
}

TEST(DayFigures, TotalsCountByStatusAndPlant) {
  testing_support::TempDir dir;
  ASSERT_TRUE(store::Table::create(dir / "SO.DBF", songjang::fields()));
  auto t = store::Table::open(dir / "SO.DBF");
  struct {
    const char* bno;
    int chek;
    const char* lube;
  } tickets[] = {{"1", 0, "6"},    {"3", 2, "5.5"}, {"2", 5, "4"},
                 {" ", 0, "1.25"}, {"1", 1, "9"},   {"4", 0, "3"}};
  for (const auto& k : tickets)
    t->append([&](store::Row& r) {
      r[songjang::BNO] = k.bno;
      r[songjang::CHEK] = k.chek;
      r[songjang::LUBE] = Decimal::from_text(k.lube);
    });
  // Plant 1 ships 6 + 5.5, so status 2 still counts, while the 9 with status 1 drops out of volume
  // and trips alike. Plant 2 ships 1.25 + 3; the 4 with status 5 adds no volume but keeps its
  // trip. Numbers 1 and 3 fall to plant 1, and 2, 4 and blank to plant 2.
  auto totals = common::plant_totals(t->rows());
  EXPECT_EQ(totals.shipped[0], Decimal::from_text("11.5"));  // the deleted load is not shipped
  EXPECT_EQ(totals.shipped[1], Decimal::from_text("4.25"));  // the returned load neither; blank is plant 2
  EXPECT_EQ(totals.trips[0], 2);
  EXPECT_EQ(totals.trips[1], 3);  // a returned load is still a trip
}

TEST(DayFigures, ExportCopiesAlternateTheirBlankRow) {
  testing_support::TempDir dir;
  ASSERT_TRUE(store::Table::create(dir / "YE.DBF", yejung::fields()));
  ASSERT_TRUE(store::Table::create(dir / "SO.DBF", songjang::fields()));
  ASSERT_TRUE(store::Table::create(dir / "Q.DBF", ch_ip::fields()));
  auto ye = store::Table::open(dir / "YE.DBF");
  for (int code : {1, 0, 3}) ye->append([&](store::Row& r) { r[yejung::CODE] = code; });
  auto q = store::Table::open(dir / "Q.DBF");
  for (int code : {0, 7, 0}) q->append([&](store::Row& r) { r[ch_ip::CODE] = code; });
  // The tickets and the second queue are given with their columns but no rows, so their copies
  // must still be made as empty tables.
  station::ExportInput in{{ye->schema(), ye->rows()},
                          {store::Table::open(dir / "SO.DBF")->schema(), {}},
                          {q->schema(), q->rows()},
                          {q->schema(), {}}};
  auto codes = [&](const char* file) {
    std::string out;
    for (const auto& r : store::Table::open(dir / file)->rows()) out += std::to_string(r.get(yejung::CODE));
    return out;
  };
  // The last argument chooses the form of the copy, and the result is the choice for the next
  // call. The caller has to hand it back each time or the forms stop alternating.
  bool next = station::write_export_copies(dir.path(), "260105", in, true);
  EXPECT_EQ(codes("ye260105.dbf"), "1030");  // all rows, then a blank one
  EXPECT_FALSE(next);
  // Writes over the file of the first call. The row numbered 0 in the middle is gone, not just the
  // blank one at the end.
  next = station::write_export_copies(dir.path(), "260105", in, next);
  EXPECT_EQ(codes("ye260105.dbf"), "13");  // no rows numbered 0
  EXPECT_TRUE(next);
  // The queue's two empty slots are left out and only order 7 is copied.
  EXPECT_EQ(codes("ch_ip1.dbf"), "7");
  EXPECT_EQ(store::Table::open(dir / "ch_ip2.dbf")->count(), 0u);
  EXPECT_EQ(store::Table::open(dir / "so260105.dbf")->count(), 0u);
  EXPECT_EQ(testing_support::dbf_dump((dir / "ye260105.dbf").string()).size(), 3u);
}

TEST(SlotLists, EntriesNameSlotsAsTheScreenNumbersThem) {
  using station::SlotRef;
  struct Case {
    int digit;
    bool two;
    std::optional<SlotRef> slot;
  } cases[] = {{0, true, std::nullopt},  {1, false, SlotRef{1, 1}}, {3, false, SlotRef{1, 3}},
               {4, false, std::nullopt}, {4, true, SlotRef{2, 1}},  {6, true, SlotRef{2, 3}},
               {7, true, std::nullopt},  {9, true, std::nullopt}};
  // Digits 1 to 3 name the slots of plant 1. With two set, 4 to 6 name those of plant 2, so 4 is
  // its slot 1 and 6 its slot 3; without it, 4 names nothing. 0, 7 and 9 name no slot either way.
  for (const auto& c : cases) EXPECT_EQ(station::slot_of_entry(c.digit, c.two), c.slot) << c.digit << c.two;
}

}  // namespace
