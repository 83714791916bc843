// The past-dates copies: a range's orders and counted tickets gathered day by day from the
// station's files into the office's scratch tables, the twenty ticket orders with the index
// files an outside reader walks, the totals, and the ranges the date boxes can make.
#include "office/rules/past_dates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/model/chek.h"
#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "platform/store/table.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using text::Date;
using text::Decimal;

namespace {

using model::Chek;
// Ticket::chek is a plain int so that 0 can stand as its default; the enum's values are cast here
// to fit the braces of a ticket row.
constexpr int C(Chek c) { return static_cast<int>(c); }

// One ticket line to be written into a day file. The volume is held as text and goes through
// Decimal::from_text, so 4.50 reaches the table without passing through a double.
struct Ticket {
  int cono;
  const char* saho;
  const char* lube;
  int chek = 0;
};

class PastDates : public testing::Test {
 protected:
  // The order of these members matters: work is built from dir, and the session, declared after
  // both, is destroyed before the folder it works in.
  testing_support::TempDir dir;
  fs::path work = dir / "DISPO";
  std::unique_ptr<common::Session> session;
  // Three days in a row across a month's end, so a walk from d1 to d3 has to step from 31 March to
  // 1 April.
  Date d1{2026, 3, 30}, d2{2026, 3, 31}, d3{2026, 4, 1};

  void SetUp() override {
    for (auto f : {"YEDBF", "SODBF"}) fs::create_directories(work / f);
    ASSERT_TRUE(store::Table::create(work / "SODBF/IM_SONG.DBF", songjang::fields()));
    ASSERT_TRUE(store::Table::create(work / "YEDBF/IM_YEJUNG.DBF", yejung::fields()));
    // With G set to the parent of work, a name such as G:\DISPO\YEDBF leads back into this same
    // folder. The stream is a temporary and closes at the semicolon, so the text is on disk before
    // the session is made.
    std::ofstream(work / "site.ini") << "[drives]\nG=..\n";  // the station's share is the folder above
    session = std::make_unique<common::Session>(model::Role::office, work);
  }
  // Writes a day's schedule with figures that follow from the order number: YE is 40 for each
  // order and CH is ten times the number, so order 2 has 20 shipped. With one_deleted the last row
  // is marked deleted after it is filled, which needs at least one row.
  void orders(Date d, std::vector<std::pair<int, const char*>> rows, bool one_deleted = false) {
    store::Table::create_with_rows(model::day_file_path(work, model::DayFile::schedule, d), yejung::fields(),
                                   [&](std::vector<store::Row>& out, const store::Row& blank) {
                                     for (auto [code, saho] : rows) {
                                       store::Row& r = out.emplace_back(blank);
                                       r[yejung::CODE] = code;
                                       r[yejung::SAHO] = std::string(saho);
                                       r[yejung::YE] = Decimal(40);
                                       r[yejung::CH] = Decimal(static_cast<std::int64_t>(code) * 10);
                                     }
                                     if (one_deleted) out.back().set_deleted(true);
                                   });
  }
  void tickets(Date d, std::vector<Ticket> rows) {
    store::Table::create_with_rows(model::day_file_path(work, model::DayFile::tickets, d), songjang::fields(),
                                   [&](std::vector<store::Row>& out, const store::Row& blank) {
                                     for (const auto& t : rows) {
                                       store::Row& r = out.emplace_back(blank);
                                       r[songjang::CONO] = t.cono;
                                       r[songjang::SAHO] = std::string(t.saho);
                                       r[songjang::LUBE] = Decimal::from_text(t.lube);
                                       r[songjang::CHEK] = t.chek;
                                     }
                                   });
  }
  // Lists one text field in the area's current order, so a comparison with the result checks the
  // sorting as well as the content.
  std::vector<std::string> copied(model::Area area, const store::Field<std::string>& f) {
    std::vector<std::string> out;
    for (const auto& r : session->at(area).rows()) out.push_back(r.get(f));
    return out;
  }
  /// Record numbers in the order an outside reader walks an IDX file of the ticket copy.
  std::vector<int> walked(const char* idx, const char* type) {
    std::string file = (work / "SODBF" / (std::string(idx) + ".IDX")).string();
    // The index file is read by a separate program and not by the store's own code, so a file that
    // only this code could follow would fail here.
    std::istringstream in(
        testing_support::run({"/usr/bin/index_dump", std::string("--type=") + type, file, "-"}).out);
    std::vector<int> out;
    // The record number is the last word of each line. In a line without a space rfind gives npos,
    // and npos + 1 wraps to 0, so the whole line is taken as the number.
    for (std::string line; std::getline(in, line);)
      out.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
    return out;
  }
};

TEST_F(PastDates, CopiesTheRangeDayByDayWithoutDeletedOrdersOrUncountedTickets) {
  // d2 is given neither a schedule nor a tickets file; the two fills below must go on past it and
  // name its file in `missing`.
  orders(d1, {{1, "첫날 하나"}, {2, "첫날 둘"}});
  orders(d3, {{1, "셋째날 하나"}, {2, "셋째날 둘"}, {3, "지운 주문"}}, true);
  // Of these seven tickets two drop out of the copy, 나 as deleted and 라 as returned. The reissued,
  // corrected, plant-changed and trip-corrected ones count.
  tickets(d1, {{1, "가", "6.00"}, {2, "나", "6.00", C(Chek::deleted)}, {3, "다", "4.50", C(Chek::reissued)}});
  tickets(d3, {{1, "라", "6.00", C(Chek::returned)},
               {2, "마", "3.00", C(Chek::corrected)},
               {3, "바", "2.00", C(Chek::plant_changed)},
               {4, "사", "1.00", C(Chek::trip_corrected)}});

  office::Filled s = office::fill_schedule_copy(*session, {d1, d3});
  EXPECT_EQ(copied(model::Area::schedule_scratch, yejung::SAHO),
            (std::vector<std::string>{"첫날 하나", "셋째날 하나", "첫날 둘", "셋째날 둘"}))
      << "by number, each number day by day";
  EXPECT_EQ(s.missing, "G:\\DISPO\\YEDBF\\YE260331.DBF화일이 없습니다.");
  EXPECT_EQ(s.last_day, d3);
  EXPECT_TRUE(fs::exists(work / "YEDBF/YE_IDX.IDX"));

  // Four orders are left once the deleted one is out: 4 × 40 = 160 scheduled and 10 + 20 + 10 + 20
  // = 60 shipped, and 60 / 160 is 37.5 percent. The deleted order would have added 40 and 30.
  office::RangeTotals t = office::range_totals(session->at(model::Area::schedule_scratch).table());
  EXPECT_EQ(t.sums.scheduled, Decimal(160));
  EXPECT_EQ(t.sums.shipped, Decimal(60));
  EXPECT_EQ(t.rate.to_string(1), "37.5");

  // Ticket number 3 stands on both days, as 다 on d1 and 바 on d3. The earlier day has to come
  // first, while 마, number 2 of the later day, still goes before both.
  office::Filled k = office::fill_ticket_copy(*session, {d1, d3});
  EXPECT_EQ(copied(model::Area::ticket_scratch, songjang::SAHO),
            (std::vector<std::string>{"가", "마", "다", "바", "사"}))
      << "by ticket number, each number day by day";
  EXPECT_EQ(k.missing, "G:\\DISPO\\SODBF\\SO260331.DBF화일이 없습니다.");
  // The count of 3 includes the ticket marked deleted: leaving it out of the copy must not remove
  // it from the day's file.
  EXPECT_EQ(store::Table::open(model::day_file_path(work, model::DayFile::tickets, d1))->count(), 3u)
      << "the day files stay as they are";
}

TEST_F(PastDates, EachOrderSortsByItsFieldWithTiesInCopyOrderAndItsIndexFileFollowsAddedRows) {
  // The copy numbers its records as they come in: 1 is 나 with 10.00, 2 is 다 with 9.50, 3 is 가 with
  // 10.00 and 4 is 나 with 0.50. The expected lists below are made of these numbers.
  tickets(d1, {{2, "나", "10.00"}, {1, "다", "9.50"}});
  tickets(d2, {{1, "가", "10.00"}, {3, "나", "0.50"}});
  office::fill_ticket_copy(*session, {d1, d2});
  for (const auto& o : office::ticket_orders())
    EXPECT_TRUE(fs::exists(work / "SODBF" / (std::string(o.file) + ".IDX"))) << o.file;

  struct Case {
    int order;
    std::vector<int> recnos;
  } cases[] = {
      {0, {2, 3, 1, 4}},   // 송장No: ticket numbers of every day together
      {3, {3, 1, 4, 2}},   // 거래처명: by the bytes of the name, 나 of day 1 before 나 of day 2
      {10, {4, 2, 1, 3}},  // 출하량: by value, not by the text "10.00" before "9.50"
  };
  for (const auto& c : cases) {
    // Ordering changes the sequence in which rows() hands out the records but not their numbers,
    // so recno() tells which line stands where. By volume the values run 0.50, 9.50, 10.00, 10.00,
    // which gives 4, 2, 1, 3; the two equal ones keep the copy's order.
    office::order_tickets(*session, c.order);
    std::vector<int> seen;
    for (const auto& r : session->at(model::Area::ticket_scratch).rows())
      seen.push_back(static_cast<int>(r.recno()));
    EXPECT_EQ(seen, c.recnos) << "order " << c.order;
  }
  EXPECT_EQ(walked("K_IDX", "num"), (std::vector<int>{4, 2, 1, 3}));
  // The new line becomes record 5. Its volume of 1 lies between 0.50 and 9.50, so it belongs
  // second in the index by volume, after record 4.
  session->at(model::Area::ticket_scratch).table().append([](store::Row& r) {
    r[songjang::SAHO] = std::string("갑");
    r[songjang::LUBE] = Decimal(1);
  });
  office::write_ticket_indexes(*session);
  EXPECT_EQ(walked("K_IDX", "num"), (std::vector<int>{4, 5, 2, 1, 3}))
      << "a line added in the view is indexed too";
}

TEST_F(PastDates, ARangeWithoutDaysLeavesOneEmptyTicketLineAndNoTotals) {
  orders(d1, {{1, "첫날"}});
  tickets(d1, {{1, "가", "6.00"}});
  // The range ends a day before it starts. The files of d1 do exist, so it is the range and not a
  // lack of files that leaves the copies empty.
  office::Filled s = office::fill_schedule_copy(*session, {d2, d1});
  office::fill_ticket_copy(*session, {d2, d1});
  EXPECT_TRUE(session->at(model::Area::schedule_scratch).rows().empty());
  EXPECT_FALSE(s.last_day);
  EXPECT_TRUE(s.missing.empty());
  auto lines = session->at(model::Area::ticket_scratch).rows();
  // Stops the test unless there is exactly one line, because lines[0] is read next.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].get(songjang::SAHO), "");
  office::RangeTotals t = office::range_totals(session->at(model::Area::schedule_scratch).table());
  // With nothing scheduled there is nothing to divide by; the rate must still come out as a
  // number, 0.0.
  EXPECT_EQ(t.rate.to_string(1), "0.0");
}

TEST_F(PastDates, ACenturyOfDaysIsRefusedAndAStoppedFillCopiesNoDayAfterTheStop) {
  orders(d1, {{1, "삼월"}});
  orders(d3, {{1, "사월"}});
  // 1926.03.30 reads the file of 2026.03.30: the names hold two digits of the year.
  EXPECT_THROW(office::fill_schedule_copy(*session, {Date(1926, 3, 30), d3}), text::Failure);
  EXPECT_THROW(office::fill_ticket_copy(*session, {Date(1000, 1, 1), Date(9999, 12, 31)}), text::Failure);

  std::vector<std::int64_t> asked;
  // The callback is asked before a day is copied and ends the fill by returning false. Both
  // arguments are packed into one number, done × 10 + all: with three days the calls give 3, 13
  // and 23. The refusal comes at done = 2, before d3, so April's order stays out while March's is
  // kept.
  office::Filled f = office::fill_schedule_copy(*session, {d1, d3}, [&](std::int64_t done, std::int64_t all) {
    asked.push_back(done * 10 + all);
    return done < 2;
  });
  EXPECT_TRUE(f.stopped);
  EXPECT_EQ(asked, (std::vector<std::int64_t>{3, 13, 23})) << "asked before each day, with the days in all";
  EXPECT_EQ(copied(model::Area::schedule_scratch, yejung::SAHO), (std::vector<std::string>{"삼월"}));
  // The same range again with a callback that agrees each time: the earlier stop must not carry
  // over into a new fill.
  EXPECT_FALSE(office::fill_schedule_copy(*session, {d1, d3}, [](auto, auto) { return true; }).stopped);
}

TEST(PastRange, TheDayFilesTellADayFromTheSameDayACenturyOnlyWithinACentury) {
  // The edge lies one day short of a hundred years: 2026.3.5 to 2126.3.4 can be told apart, but
  // 2126.3.5 would have the same two-digit name as the first day. For a start on 29 February 2000
  // the last good day is 28 February 2100, as 2100 has no 29th.
  struct Case {
    Date first, last;
    bool apart;
  } cases[] = {
      {{1926, 12, 1}, {2026, 12, 31}, false}, {{2026, 1, 1}, {2125, 12, 31}, true},
      {{2026, 3, 5}, {2126, 3, 4}, true},     {{2026, 3, 5}, {2126, 3, 5}, false},
      {{2000, 2, 29}, {2100, 2, 28}, true},   {{2000, 2, 29}, {2100, 3, 1}, false},
      {{1000, 1, 1}, {9999, 12, 31}, false},  {{2026, 3, 5}, {1926, 3, 5}, true},  // no days at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::files_tell_apart({c.first, c.last}), c.apart)
        << c.first.text() << " ~ " << c.last.text();
}

TEST(PastRange, ADateThatDoesNotExistMakesNoRangeAndTheRefusalNamesItsBound) {
  // The two endings a refusal can have. Before them come the word for the bound and the date just
  // as entered, without leading zeros, as in 2026.2.29.
  const std::string none = ": 없는 날짜입니다. 날짜를 확인하세요.", year = ": 연도는 네 자리로 입력하세요.";
  struct Case {
    int y1, m1, d1, y2, m2, d2;
    std::string refusal;  ///< empty: a range is made
  } cases[] = {
      {2026, 3, 1, 2026, 3, 31, ""},
      {2026, 3, 5, 2026, 3, 1, ""},  // an end before the start: no days
      {2028, 2, 29, 2028, 3, 1, ""},
      {9999, 12, 31, 9999, 12, 31, ""},  // the calendar's last day and first four-digit year are bounds too
      {1000, 1, 1, 1000, 1, 1, ""},
      {2026, 2, 29, 2026, 3, 1, "시작 날짜 2026.2.29" + none},  // not a leap year
      {2026, 4, 1, 2026, 4, 31, "끝 날짜 2026.4.31" + none},
      {2026, 13, 1, 2026, 12, 1, "시작 날짜 2026.13.1" + none},
      {2026, 1, 1, 2026, 1, 0, "끝 날짜 2026.1.0" + none},
      {26, 1, 1, 2026, 1, 1, "시작 날짜 26.1.1" + year},
      {2026, 1, 1, 99999, 1, 1, "끝 날짜 99999.1.1" + year},
      {2026, 2, 30, 2026, 4, 31, "시작 날짜 2026.2.30" + none},  // the start is told first
  };
  for (const auto& c : cases) {
    office::RangeRead read = office::range_of(c.y1, c.m1, c.d1, c.y2, c.m2, c.d2);
    // A range and a refusal exclude each other: a range is there exactly when the refusal is
    // empty, and that holds for an end before its start too.
    EXPECT_EQ(read.range.has_value(), c.refusal.empty()) << c.refusal;
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

}  // namespace
