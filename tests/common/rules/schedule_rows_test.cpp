// New orders numbered after the highest of the day, also while another program adds its own.
#include "common/rules/schedule_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "common/model/yejung.h"
#include "platform/store/table.h"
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

TEST(NewOrder, TwoProgramsAddingAtTheSameMomentNeverTakeTheSameNumber) {
  testing_support::TempDir dir;
  auto path = dir / "YE261230.DBF";
  ASSERT_TRUE(store::Table::create(path, yejung::fields()));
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

TEST(NewOrder, PastNinetyNineNothingIsAddedAndTheClerkIsTold) {
  testing_support::TempDir dir;
  auto path = dir / "YE261230.DBF";
  ASSERT_TRUE(store::Table::create(path, yejung::fields()));
  auto schedule = store::Table::open(path);
  schedule->append([](store::Row& r) { r[yejung::CODE] = 99; });
  schedule->set_deleted(1, true);  // deleted orders keep their numbers
  Quiet op;
  EXPECT_FALSE(common::append_order(*schedule, op));
  EXPECT_EQ(schedule->count(), 1u);
  EXPECT_EQ(op.told, std::vector<std::string>{"예정 번호가 99를 넘어 더 추가할 수 없습니다."});
}

}  // namespace
