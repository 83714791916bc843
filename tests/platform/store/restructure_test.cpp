#include "platform/store/restructure.h"

#include <gtest/gtest.h>

#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace store;
using text::Decimal;

namespace {

class Restructure : public testing::Test {
 protected:
  testing_support::TempDir dir;
  std::filesystem::path path = dir / "CARS.DBF";
  void SetUp() override {
    ASSERT_TRUE(Table::create(path, {{"CNO", Type::text, 4},
                                     {"NAME", Type::text, 10},
                                     {"KM", Type::text, 6},
                                     {"NOTE", Type::memo, 4},
                                     {"OLD", Type::text, 3}}));
    auto t = Table::open(path);
    struct {
      const char *cno, *name, *km, *note, *old;
    } rows[] = {{"1204", "박철수", "12.5", "첫 줄\r\n둘째 줄", ""}, {"0712", "남궁민수", "abc", "", "x"}};
    for (const auto& r : rows)
      t->append([&](Row& row) {
        row[Field<std::string>{"CNO"}] = r.cno;
        row[Field<std::string>{"NAME"}] = r.name;
        row[Field<std::string>{"KM"}] = r.km;
        row[Field<Memo>{"NOTE"}] = Memo{r.note};
        row[Field<std::string>{"OLD"}] = r.old;
      });
    t->set_deleted(2, true);
  }
  std::vector<NewField> change() {
    return {{{"CARNO", Type::text, 4}, "CNO"},            // renamed
            {{"NAME", Type::text, 6}, "NAME"},            // narrower: 남궁민수 no longer fits
            {{"KM", Type::number, 6, 1}, "KM"},           // retyped: "abc" is no number
            {{"NOTE", Type::memo, 4}, "NOTE"},            // kept
            {{"SEATS", Type::number, 2}, std::nullopt}};  // new; OLD is dropped
  }
};

TEST_F(Restructure, CountsTheLossesFirstAndChangesNothing) {
  Losses l = restructure_losses(path, change());
  EXPECT_EQ(l.cut, (std::map<std::string, int>{{"NAME", 1}, {"KM", 1}}));
  EXPECT_EQ(l.dropped, std::vector<std::string>{"OLD"});
  EXPECT_TRUE(Table::open(path)->schema()->find("CNO") >= 0);
}

TEST_F(Restructure, KeepsEveryRowItsMarkAndItsMemo) {
  restructure(path, change());
  auto t = Table::open(path);
  ASSERT_EQ(t->count(), 2u);
  Row a = t->read(1), b = t->read(2);
  EXPECT_EQ(a.get(Field<std::string>{"CARNO"}), "1204");
  EXPECT_EQ(a.get(Field<Decimal>{"KM"}), Decimal::from_text("12.5"));
  EXPECT_EQ(a.get(Field<Memo>{"NOTE"}).text, "첫 줄\r\n둘째 줄");
  EXPECT_EQ(b.get(Field<std::string>{"NAME"}), "남궁민");
  EXPECT_TRUE(b.deleted());
  EXPECT_FALSE(a.has("OLD"));
  EXPECT_EQ(testing_support::dbf_dump(path.string()).size(), 2u);  // the outside reader skips the deleted row
}

TEST_F(Restructure, ATableHeldElsewhereIsRefusedAndLeftWhole) {
  auto held = Table::open(path);
  try {
    restructure(path, change());
    ADD_FAILURE();
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::file_in_use);
  }
  held.reset();
  EXPECT_EQ(Table::open(path)->read(1).get(Field<std::string>{"CNO"}), "1204");
}

}  // namespace
