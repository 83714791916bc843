// New orders numbered after the highest of the day, also while another program adds its own.
#include "common/rules/schedule_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "common/model/yejung.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

namespace {

struct Quiet : host::Operator {
  std::vector<std::string> told;
  bool ask(const std::string&, const std::string&, host::Icon) override { return true; }
  void tell(const std::string& text, const std::string&, host::Icon) override { told.push_back(text); }
  host::Choice choose(const std::string&, const std::string&) override { return host::Choice::abort; }
  void message_line(const std::string&) override {}
  void pause(double) override {}
};

/// An empty day schedule in `dir`.
std::filesystem::path new_schedule(const testing_support::TempDir& dir) {
  auto path = dir / "YE261230.DBF";
  EXPECT_TRUE(store::Table::create(path, yejung::fields()));
  return path;
}

TEST(NewOrder, TwoProgramsAddingAtTheSameMomentNeverTakeTheSameNumber) {
  testing_support::TempDir dir;
  auto path = new_schedule(dir);
  constexpr int each = 45;  // two programs: 90 orders, within the two digits
  auto add = [&] {
    auto schedule = store::Table::open(path);  // a program of its own: its own opening of the file
    Quiet op;
    for (int i = 0; i < each; ++i) EXPECT_TRUE(common::append_order(*schedule, op));
  };
  std::thread station(add), office(add);
  station.join();
  office.join();
  std::set<int> numbers;
  for (const auto& r : store::Table::open(path)->rows()) numbers.insert(r.get(yejung::CODE));
  EXPECT_EQ(numbers.size(), 2u * each) << "every order its own number";
  EXPECT_EQ(*numbers.rbegin(), 2 * each);
}

// The office's Del numbers an order 0; recalled, it takes a number as a new order does, while
// the other program adds orders of its own: no number is given twice.
TEST(NewOrder, OrdersRecalledWhileTheOtherProgramAddsTakeNumbersOfTheirOwn) {
  testing_support::TempDir dir;
  auto path = new_schedule(dir);
  constexpr int each = 40;
  {
    auto schedule = store::Table::open(path);
    for (int i = 0; i < each; ++i) schedule->append([](store::Row& r) { r.set_deleted(true); });
  }
  std::thread office([&] {
    auto schedule = store::Table::open(path);
    Quiet op;
    for (int i = 0; i < each; ++i) EXPECT_TRUE(common::append_order(*schedule, op));
  });
  std::thread station([&] {
    auto schedule = store::Table::open(path);
    for (store::RecNo n = 1; n <= each; ++n) common::recall_order(*schedule, n);
  });
  office.join();
  station.join();
  std::set<int> numbers;
  for (const auto& r : store::Table::open(path)->rows()) {
    EXPECT_FALSE(r.deleted());
    numbers.insert(r.get(yejung::CODE));
  }
  EXPECT_EQ(numbers.size(), 2u * each) << "every order its own number";
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 2 * each);
}

TEST(NewOrder, ARecalledOrderKeepsItsNumberAndNoneIsGivenPastNinetyNine) {
  testing_support::TempDir dir;
  auto path = new_schedule(dir);
  auto schedule = store::Table::open(path);
  schedule->append([](store::Row& r) { r[yejung::CODE] = 7; });
  schedule->append([](store::Row& r) { r[yejung::CODE] = 99; });
  schedule->append([](store::Row&) {});
  for (store::RecNo n : {1u, 3u}) schedule->set_deleted(n, true);
  common::recall_order(*schedule, 1);
  EXPECT_EQ(schedule->read(1).get(yejung::CODE), 7) << "deleted by the station, it kept its number";
  EXPECT_FALSE(schedule->read(1).deleted());
  EXPECT_THROW(common::recall_order(*schedule, 3), text::Failure);
  EXPECT_TRUE(schedule->read(3).deleted()) << "no number left: it stays deleted";
  EXPECT_EQ(schedule->read(3).get(yejung::CODE), 0);
}

TEST(NewOrder, PastNinetyNineNothingIsAddedAndTheClerkIsTold) {
  testing_support::TempDir dir;
  auto path = new_schedule(dir);
  auto schedule = store::Table::open(path);
  schedule->append([](store::Row& r) { r[yejung::CODE] = 99; });
  schedule->set_deleted(1, true);  // deleted orders keep their numbers
  Quiet op;
  EXPECT_FALSE(common::append_order(*schedule, op));
  EXPECT_EQ(schedule->count(), 1u);
  EXPECT_EQ(op.told, std::vector<std::string>{"예정 번호가 99를 넘어 더 추가할 수 없습니다."});
}

}  // namespace
