// The order's and the truck's ticket lists: what is listed, in which order, and what adds up.
#include "common/rules/ticket_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/model/songjang.h"

using testing::ElementsAreArray;
using text::Decimal;

namespace {

// Turns small tables of literal tickets into a day's result and checks the lists built from it.
// Each case runs once through the parameterised test: day_of fills the rows, order_tickets or
// truck_tickets picks and sorts them, and the lines are flattened to text so that order, time and
// status word are compared together with the volume and trip totals. A separate test checks the
// captions made from such a list. The tickets' position in a case matters, because the expected
// lines name them by it.
struct Ticket {
  int code;
  const char* cno;
  const char* time;
  const char* m3;
  int chek = 0;
  const char* word = "";
};

// Adds the rows in the order given, so the first ticket of a case is number 1 in the expected
// lines. The driver's name is the same for all of them, as the lists are chosen by order code or
// truck number.
store::Result day_of(const std::vector<Ticket>& tickets) {
  store::Result day(songjang::fields());
  for (const auto& t : tickets) {
    store::Row& r = day.add();
    r[songjang::CODE] = t.code;
    r[songjang::CNO] = std::string(t.cno);
    r[songjang::NAME] = std::string("김철수");
    r[songjang::TIME] = std::string(t.time);
    r[songjang::LUBE] = Decimal::from_text(t.m3);
    r[songjang::CHEK] = t.chek;
    r[songjang::CHEK_CONT] = std::string(t.word);
  }
  return day;
}

struct Case {
  const char* what;
  std::vector<Ticket> day;
  bool by_truck;                   ///< the tickets of truck "1204", else those of order 3
  std::vector<std::string> lines;  ///< "ticket time word" in list order
  const char* m3;
  int trips;
};

class TicketLists : public testing::TestWithParam<Case> {};

TEST_P(TicketLists, ListAndTotals) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.what);
  store::Result day = day_of(c.day);
  // The truck and the order are fixed here, so a case must use "1204" or code 3 for the tickets it
  // wants listed; others serve as rows to be left out.
  auto list = c.by_truck ? common::truck_tickets(day.rows(), "1204") : common::order_tickets(day.rows(), 3);
  std::vector<std::string> lines;
  for (const auto& l : list.lines->rows()) {
    EXPECT_EQ(l.get(common::LINE_NO), static_cast<int>(l.recno()));
    // A ticket without a status word leaves a space at the end, which is why expected lines such
    // as "1 0930 " have one.
    lines.push_back(std::to_string(l.get(common::TICKET)) + " " + l.get(songjang::TIME) + " " +
                    l.get(songjang::CHEK_CONT));
  }
  EXPECT_THAT(lines, ElementsAreArray(c.lines));
  EXPECT_EQ(list.m3, Decimal::from_text(c.m3));
  EXPECT_EQ(list.trips, c.trips);
}

// In the first case 6 m³ at 0930 and 4 m³ at 1100 make 10 in two trips; codes 1 and 5 add nothing,
// while code 3 counts. The last ticket has code 1 with 회차 stored and must read 삭제, so the deleted
// code outranks the stored word.
INSTANTIATE_TEST_SUITE_P(
    TruckViews, TicketLists,
    testing::Values(
        Case{"an order's deleted and returned loads are listed and add nothing; deleted reads 삭제",
             {{3, "1204", "0930", "6"},
              {3, "5678", "0810", "6", 1, "삭제"},
              {4, "1204", "0700", "6"},
              {3, "9000", "1015", "5.5", 5, "회차"},
              {3, "1111", "1100", "4", 3, "수정"},
              {3, "2222", "1200", "6", 1, "회차"}},  // returned, then deleted
             false,
             {"2 0810 삭제", "1 0930 ", "4 1015 회차", "5 1100 수정", "6 1200 삭제"},
             "10",
             2},
        Case{"a truck's deleted ticket is listed but neither a trip nor m³",
             {{3, "1204", "1300", "6"},
              {5, "1204", "0900", "6", 1, "삭제"},
              {7, "1204", "1100", "5.5"},
              {3, "5678", "1000", "6"}},
             true,
             {"2 0900 삭제", "3 1100 ", "1 1300 "},
             "11.5",
             2},
        Case{"a first ticket of 0 m³ is listed like the others and counts nothing",
             {{3, "1204", "0700", "0"}, {3, "1204", "0800", "6"}, {3, "1204", "0900", "6"}},
             true,
             {"1 0700 ", "2 0800 ", "3 0900 "},
             "12",
             2},
        Case{"a status with no stored word shows its own; equal times keep issue order",
             {{3, "1204", "0900", "6", 1}, {3, "1204", "0900", "6", 5}},
             true,
             {"1 0900 삭제", "2 0900 회차"},
             "0",
             0},
        Case{"a truck without tickets", {{3, "5678", "0900", "6"}}, true, {}, "0", 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TruckViews, CaptionsNameTheTruckOnlyWhenItHasTickets) {
  // The first load is 0 m³, so two listed tickets make one trip in the caption.
  store::Result day = day_of({{3, "1204", "0700", "0"}, {3, "1204", "0800", "6"}});
  auto list = common::truck_tickets(day.rows(), "1204");
  EXPECT_EQ(common::trips_caption(list), "총 1 회");
  EXPECT_EQ(common::truck_caption(list, "1204", "김철수"), "1204호(김철수)");
  // For a truck with no tickets both captions are empty, not a count of zero or a bare truck
  // number.
  auto none = common::truck_tickets(day.rows(), "5678");
  EXPECT_EQ(common::trips_caption(none), "");
  EXPECT_EQ(common::truck_caption(none, "5678", "이영희"), "");
}

}  // namespace
