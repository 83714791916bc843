// The past-dates view as the office meets it: opened on today over a disabled status screen,
// start boxes copied into the end boxes, an end box filling both lists, a date that does not
// exist refused, the sorted look following the heading clicked, a copied ticket line, the doors
// to the weighing records, and Esc giving the status screen back.
#include "office/screens/past_dates_form.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <iterator>

#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/pickers.h"
#include "common/screens/quiet_main_form.h"
#include "platform/forms/box.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using text::Date;
using text::Decimal;

namespace {

// Writes two days of order and ticket files under a temporary site, then opens the view on the
// second day. The tests drive it through its named widgets, so they depend on those names and on
// the totals of the rows written in SetUp.
class PastDatesFormTest : public testing::Test {
 protected:
  // Declared first because `work` is built from it. Members are destroyed in reverse order, so the
  // directory also outlives the session and forms that use its files.
  testing_support::TempDir dir;
  fs::path work = dir / "DISPO";
  // No test expects the program to quit, so the quit callback fails the running test.
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<common::Session> session;
  std::unique_ptr<common::QuietMainForm> main;
  std::unique_ptr<common::Pickers> pickers;
  // A QPointer turns null when the view is destroyed, which lets the tests check that it closed
  // and lets TearDown delete it again without harm.
  QPointer<office::PastDatesForm> view;
  Date yesterday{2026, 3, 10}, today{2026, 3, 11};

  // The day files must be on disk before the view opens, because opening already fills both lists
  // from them.
  void SetUp() override {
    for (auto f : {"YEDBF", "SODBF"}) fs::create_directories(work / f);
    store::Table::create(work / "SODBF/IM_SONG.DBF", songjang::fields());
    store::Table::create(work / "YEDBF/IM_YEJUNG.DBF", yejung::fields());
    // The temporary stream is closed at the end of this statement, so the settings are in the file
    // before the session is made.
    std::ofstream(work / "site.ini") << "[drives]\nG=..\n";
    // Yesterday has 70 ordered and 50 shipped, today 20 and 0. Over both days that makes 90 and
    // 50, the sums the range tests expect.
    orders(yesterday, {{1, "40", "40"}, {2, "30", "10"}});
    orders(today, {{1, "20", "0"}});
    // The last number goes into CHEK. Tickets with 1 or 5 there are not expected in the list, so
    // of these five rows three show for both days and one for today alone.
    tickets(yesterday, {{"0930", "가람현장", 0}, {"0800", "누리현장", 0}, {"1000", "다온현장", 1}});
    tickets(today, {{"0700", "솔빛현장", 0}, {"0710", "새터현장", 5}});
    session = std::make_unique<common::Session>(model::Role::office, work);
    session->config.ddong = "Y";
    main = std::make_unique<common::QuietMainForm>(kit, "kuvo");
    main->form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->form()));
    pickers = common::make_pickers(kit, *session, *main);
    view = office::open_past_dates(kit, *session, *main, *pickers, today);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  }
  // The view goes before the members it was opened with, since those are destroyed only after
  // TearDown. A test may have closed it already; deleting null does nothing.
  void TearDown() override { delete view; }

  // Writes one day's orders as code, ordered and shipped. The quantities come as text, so they
  // reach Decimal without passing through a floating-point number, and JAN is derived as the
  // difference: 30 ordered and 10 shipped leave 20.
  void orders(Date d, std::vector<std::tuple<int, const char*, const char*>> rows) {
    store::Table::create_with_rows(model::day_file_path(work, model::DayFile::schedule, d), yejung::fields(),
                                   [&](std::vector<store::Row>& out, const store::Row& blank) {
                                     for (auto [code, ye, ch] : rows) {
                                       store::Row& r = out.emplace_back(blank);
                                       r[yejung::CODE] = code;
                                       r[yejung::YE] = Decimal::from_text(ye);
                                       r[yejung::CH] = Decimal::from_text(ch);
                                       r[yejung::JAN] = r[yejung::YE] - r[yejung::CH];
                                     }
                                   });
  }
  // Writes one day's tickets, numbered from 1 in the order given, so numbers repeat from day to
  // day. Each load is 6. The times need not be in order.
  void tickets(Date d, std::vector<std::tuple<const char*, const char*, int>> rows) {
    store::Table::create_with_rows(model::day_file_path(work, model::DayFile::tickets, d), songjang::fields(),
                                   [&](std::vector<store::Row>& out, const store::Row& blank) {
                                     int n = 0;
                                     for (auto [time, hyun, chek] : rows) {
                                       store::Row& r = out.emplace_back(blank);
                                       r[songjang::CONO] = ++n;
                                       r[songjang::TIME] = std::string(time);
                                       r[songjang::HYUN] = std::string(hyun);
                                       r[songjang::LUBE] = Decimal(6);
                                       r[songjang::CHEK] = chek;
                                     }
                                   });
  }
  // Gives null for an unknown name, and the callers use the result unchecked, so a renamed box
  // crashes the test instead of failing it.
  forms::Box* box(const char* name) { return view->findChild<forms::Box*>(name); }
  /// The view's message line, not the grids' cell editors of the same name.
  QLineEdit* message_line() {
    // A cell editor is itself a Box, so the first "Text1" that is not one is the message line.
    for (auto* e : view->findChildren<QLineEdit*>("Text1"))
      if (!qobject_cast<forms::Box*>(e)) return e;
    return nullptr;
  }
  QString shown(const char* name) { return view->findChild<QLineEdit*>(name)->text(); }
  /// Types `text` into a date box and leaves it with Tab.
  void type_into(const char* name, const char* text) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(view));  // back from a box: focus moves only in the active window
    box(name)->setFocus();
    // The box is not cleared first: typing 10 over 11 is expected to leave 10, not 1110.
    QTest::keyClicks(box(name), text);
    // The view acts when a box is left. Both the copy from a start box and the fill from an end
    // box are checked only after this Tab.
    QTest::keyClick(box(name), Qt::Key_Tab);
    QApplication::processEvents();
  }
  int lines(forms::Grid& g) { return g.model()->rowCount(); }
  // Reads the text as the grid displays it; tests that need the stored value ask the row or the
  // table.
  QString cell(forms::Grid& g, int line, int column) {
    return g.model()->index(line, column).data().toString();
  }
};

TEST_F(PastDatesFormTest, OpensOnTodayOverTheStatusScreenAndEscGivesItBack) {
  EXPECT_EQ(view->windowTitle(), "송장관리");
  EXPECT_FALSE(main->form().input_enabled());
  EXPECT_EQ(box("YY1")->value(), "2026");
  EXPECT_EQ(box("DD2")->value(), "11");
  EXPECT_EQ(lines(view->schedule_grid()), 1);
  ASSERT_EQ(lines(view->ticket_grid()), 1) << "the returned load is not listed";
  EXPECT_EQ(cell(view->ticket_grid(), 0, 5), "솔빛현장");
  EXPECT_EQ(view->message_text(), "");
  EXPECT_EQ(shown("Text2"), "20.00");
  // The shipped share in percent, padded on the left to five characters.
  EXPECT_EQ(shown("Text5"), "  0.0");

  EXPECT_TRUE(view->findChild<QPushButton*>("Command4")->isVisible());
  EXPECT_FALSE(view->findChild<QPushButton*>("Command5")->isVisible()) << "one batching plant";
  std::pair<int, Date> asked;
  EXPECT_FALSE(view->findChild<QPushButton*>("Command4")->isEnabled()) << "no weighing tool given";
  view->open_weighing = [&](office::PastDatesForm&, int plant, Date day) { asked = {plant, day}; };
  // The door's state is worked out here, so a handler set afterwards needs another call before its
  // button can be clicked.
  view->offer_doors();
  view->findChild<QPushButton*>("Command4")->click();
  EXPECT_EQ(asked, std::pair(1, yesterday)) << "yesterday, whatever the range";

  std::string said;
  // The answer is arranged before the key press because the question comes up during it. False
  // answers No, true Yes.
  testing_support::answer_next_box(&said, false);
  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_EQ(said, " 종료하시겠습니까?");
  ASSERT_FALSE(view.isNull()) << "No keeps the view";
  testing_support::answer_next_box(&said, true);
  QTest::keyClick(view, Qt::Key_Escape);
  // The view need not be gone when the key press returns, so the test waits for the pointer to
  // become null.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(PastDatesFormTest, AStartBoxIsCopiedAnEndBoxFillsAndAMissingDateIsRefused) {
  type_into("DD1", "10");
  EXPECT_EQ(QApplication::focusWidget(), box("YY2")) << "Tab moves one box on";
  EXPECT_EQ(box("DD2")->value(), "10");
  EXPECT_EQ(lines(view->ticket_grid()), 1) << "a start box fills nothing";
  type_into("DD2", "11");
  EXPECT_EQ(view->range().first, yesterday);
  // Two orders from yesterday and one from today. They are listed by number across the days, so
  // the codes run 1, 1, 2.
  ASSERT_EQ(lines(view->schedule_grid()), 3);
  EXPECT_EQ(cell(view->schedule_grid(), 1, 0), "1") << "number 1 of both days, then number 2";
  EXPECT_EQ(lines(view->ticket_grid()), 3);
  EXPECT_EQ(shown("Text2"), "90.00");
  EXPECT_EQ(shown("Text3"), "50.00");
  // 50 shipped of 90 ordered is 55.56 percent, shown with one decimal.
  EXPECT_EQ(shown("Text5"), " 55.6");

  std::string said;
  testing_support::answer_next_box(&said);
  type_into("DD2", "32");
  EXPECT_EQ(said, "끝 날짜 2026.3.32: 없는 날짜입니다. 날짜를 확인하세요.");
  EXPECT_EQ(lines(view->ticket_grid()), 3) << "the lists keep the last range";

  // The start is still the 10th, so the range runs backwards. Unlike the 32nd this is accepted
  // without a message, and the schedule list empties while the ticket list keeps one line.
  type_into("DD2", "9");
  EXPECT_EQ(lines(view->schedule_grid()), 0) << "an end before the start has no days";
  EXPECT_EQ(lines(view->ticket_grid()), 1);
  // With nothing ordered the share reads 0.0; the division by a zero total must not show.
  EXPECT_EQ(shown("Text5"), "  0.0");
}

TEST_F(PastDatesFormTest, ACenturyIsRefusedAndALongFillShowsHowFarItIsAndStopsOnEsc) {
  // A good range is filled first, so that the refusal below has totals to leave in place.
  type_into("DD1", "10");
  type_into("DD2", "11");
  ASSERT_EQ(shown("Text2"), "90.00");
  std::string said;
  testing_support::answer_next_box(&said);
  type_into("YY1", "1926");  // for 2026: the names of 1926's day files are those of 2026
  // Leaving YY1 copied 1926 into this box as well. Typing 2026 back makes the range 1926.03.10 to
  // 2026.03.11, just over a hundred years.
  type_into("YY2", "2026");
  EXPECT_EQ(said, "일자 화일은 연도 두 자리로 구분되므로 100년 이상의 기간은 조회할 수 없습니다.");
  EXPECT_EQ(shown("Text2"), "90.00") << "not 180.00: the lists keep the last range";
  EXPECT_EQ(view->range().first, yesterday);

  // Ninety-nine years, day by day: the message line tells how far, and Esc stops it. Without
  // day files they go by in a moment here, so the view shows its progress at once.
  view->progress_after_ms = 0;
  // Setting the value directly does not copy it to the end year, which stays 2026. The range is
  // then just over 99 years, within the limit.
  box("YY1")->set_value("1927");
  ASSERT_EQ(testing_support::keyboard_widget(), box("MM2")) << "Tab moved on from the refused box";
  QStringList progress;
  QObject::connect(message_line(), &QLineEdit::textChanged, view, [&](const QString& t) {
    // Checked before the text is added, so only the first message posts an Esc. Posting instead of
    // sending lets the key arrive while the fill is under way, and Qt deletes the event after
    // delivery.
    if (progress.isEmpty())
      QCoreApplication::postEvent(QApplication::focusWidget(),
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    progress << t;
  });
  // MM2 is an end box, so leaving it starts the fill. The checks follow at once: the fill and its
  // stop have to happen within this key press.
  QTest::keyClick(box("MM2"), Qt::Key_Tab);
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_TRUE(progress.front().startsWith("예정 자료 읽는 중: 1927.03.10 (0/"))
      << progress.front().toStdString();
  // Both end days count: 99 years of 365 days are 36135, 25 leap days make 36160, and 2026.03.11
  // and the first day itself bring it to 36162.
  EXPECT_TRUE(progress.front().endsWith("/36162일)   중지: Esc")) << progress.front().toStdString();
  EXPECT_EQ(view->message_text(), "조회를 중지했습니다.");
  EXPECT_EQ(lines(view->schedule_grid()), 0) << "no total of part of a range";
  EXPECT_EQ(shown("Text2"), "0.00");
  EXPECT_EQ(lines(view->ticket_grid()), 1);
  EXPECT_FALSE(view.isNull()) << "the Esc stopped the fill, not the view";
}

TEST_F(PastDatesFormTest, ATotalPastFivePlacesShowsWholeAndOneWiderThanItsBoxSaysSo) {
  std::vector<std::tuple<int, const char*, const char*>> busy;
  // Twelve orders of 9999.99 add up to 119999.88. Each leaves 9999.98 after 0.01 shipped, which
  // gives 119999.76 for the rest.
  for (int code = 1; code <= 12; ++code) busy.emplace_back(code, "9999.99", "0.01");
  orders(Date(2026, 3, 1), busy);
  type_into("DD1", "1");
  type_into("DD2", "1");
  EXPECT_EQ(shown("Text2"), "119999.88") << "not ********";
  EXPECT_EQ(shown("Text4"), "119999.76");

  // A plant's own files may hold wider sums than any box can show.
  std::vector<store::FieldSpec> wide = yejung::fields();
  for (auto& f : wide)
    if (f.name == "YE") f.length = 20;
  // SetUp already made this table with the usual width. It is made again with the wide field
  // before the fill, to match the day file written next.
  ASSERT_TRUE(store::Table::create(work / "YEDBF/IM_YEJUNG.DBF", wide, true));
  store::Table::create_with_rows(model::day_file_path(work, model::DayFile::schedule, Date(2026, 3, 2)), wide,
                                 [&](std::vector<store::Row>& out, const store::Row& blank) {
                                   store::Row& r = out.emplace_back(blank);
                                   r[yejung::CODE] = 1;
                                   // Eighteen characters with the point, so the value fits the
                                   // field of 20 and only the box on the screen is too narrow. CH
                                   // stays blank and sums to 0.00.
                                   r[yejung::YE] = Decimal::from_text("123456789012345.00");
                                 });
  type_into("DD1", "2");
  type_into("DD2", "2");
  EXPECT_EQ(shown("Text2"), "자리 넘침");
  // The whole number remains readable in the tool tip when the box can only say that it overflows.
  EXPECT_EQ(view->findChild<QLineEdit*>("Text2")->toolTip(), "123456789012345.00");
  EXPECT_EQ(shown("Text3"), "0.00");
}

/// Bytes the program has taken from the heap and not given back.
long long heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  // Large blocks are mapped separately by glibc and are counted only in hblkhd; without it a big
  // buffer would go unnoticed. The result is signed because a later reading may be lower than an
  // earlier one.
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

TEST_F(PastDatesFormTest, ALongRangeStaysInItsFilesAndTheListReadsOnlyWhatItShows) {
  // Sixty days from 1 January 2026 end on 1 March: 31 in January, 28 in February and one more.
  // That gives 30000 tickets and 1200 orders, hence 1200 x 30 = 36000 ordered and 1200 x 12 =
  // 14400 shipped.
  constexpr int days = 60, per_day = 500;
  for (int d = 0; d < days; ++d) {
    Date day = Date(2026, 1, 1).plus_days(d);
    std::vector<std::tuple<int, const char*, const char*>> day_orders;
    for (int code = 1; code <= 20; ++code) day_orders.emplace_back(code, "30", "12");
    orders(day, day_orders);
    store::Table::create_with_rows(model::day_file_path(work, model::DayFile::tickets, day),
                                   songjang::fields(),
                                   [&](std::vector<store::Row>& out, const store::Row& blank) {
                                     for (int n = 1; n <= per_day; ++n) {
                                       store::Row& r = out.emplace_back(blank);
                                       r[songjang::CONO] = n;
                                       // As 7 and 97 share no factor, 500 numbers in a row reach
                                       // every remainder from 0 to 96 on each day. Sorted as text,
                                       // "현장 0" must therefore come first and "현장 96" last.
                                       r[songjang::HYUN] = "현장 " + std::to_string((n * 7 + d) % 97);
                                       r[songjang::LUBE] = Decimal(6);
                                     }
                                   });
  }
  // Measured after the files are written, so the rows built for them are not counted against the
  // view.
  long long before = heap_in_use();
  // The start boxes copy their values, so the end day is already 1 when the end month is typed.
  // Only that last box fills, and the range is read once.
  type_into("MM1", "1");
  type_into("DD1", "1");
  type_into("MM2", "3");  // 2026.01.01 to 2026.03.01
  auto& grid = view->ticket_grid();
  ASSERT_EQ(lines(grid), days * per_day);
  ASSERT_EQ(lines(view->schedule_grid()), days * 20);
  EXPECT_EQ(shown("Text2"), "36000.00") << "every order of the range summed";
  EXPECT_EQ(shown("Text3"), "14400.00");
  // Thirty thousand tickets of about 400 bytes: decoded, they would take well over 12 MB.
  long long held = heap_in_use() - before;
  long long in_file = static_cast<long long>(days) * per_day *
                      session->at(model::Area::ticket_scratch).table().schema()->record_length();
  // A quarter of the file's size leaves room for the indexes and the lines on show, but not for
  // all the rows held in memory.
  EXPECT_LT(held, in_file / 4) << "held " << held << " bytes for " << in_file << " in the file";

  // Read as they are shown: the last line, then the first of another order.
  grid.go(grid.source()->recno(days * per_day - 1), 0);
  EXPECT_EQ(grid.current_row()->get(songjang::CONO), per_day);
  EXPECT_EQ(cell(grid, days * per_day - 1, 0), QString::number(per_day));
  view->sort_tickets(5);
  EXPECT_EQ(cell(grid, 0, 5), "현장 0");
  EXPECT_EQ(cell(grid, days * per_day - 1, 5), "현장 96");
}

TEST_F(PastDatesFormTest, TheDailyReportStartsWhereTheWeighingRecordsLeftTheWorkingDay) {
  EXPECT_EQ(view->report_period().first, today);
  Date tool_day;
  view->open_weighing = [&](office::PastDatesForm&, int, Date day) { tool_day = day; };
  // The two callbacks stand in for the weighing tool: one notes the day it was opened on, the
  // other reports the day it is on now.
  view->weighing_day = [&] { return tool_day; };
  view->offer_doors();
  view->findChild<QPushButton*>("Command4")->click();
  EXPECT_EQ(view->report_period().first, yesterday);
  tool_day = Date(2026, 3, 5);  // the tool's import moved to another day
  EXPECT_EQ(view->report_period().first, tool_day);
  EXPECT_EQ(view->report_period().last, today);
  // The same day typed again still counts as a fill. The tool remains on 5 March, yet the report
  // starts from the range once more.
  type_into("DD2", "11");
  EXPECT_EQ(view->report_period().first, today) << "a fill sets the range again";
}

TEST_F(PastDatesFormTest, AHeadingSortsWithTheSortedLookAndACopiedLineIsCounted) {
  type_into("DD1", "10");
  type_into("DD2", "11");
  auto& grid = view->ticket_grid();
  grid.go(forms::rows_of(*grid.source()).back().recno(), 0);  // 솔빛현장, today's first
  // The record number is kept, not the line, because sorting moves the ticket to another line.
  store::RecNo current = grid.current_recno();
  auto click_heading = [&](int column) {
    QHeaderView* h = grid.horizontalHeader();
    // The click goes to a point inside the header's viewport, so the column has to be scrolled
    // into view before its position is asked for.
    grid.scrollTo(grid.model()->index(0, column));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, 5));
    QApplication::processEvents();
  };
  click_heading(5);  // 현장명
  EXPECT_EQ(cell(grid, 0, 5), "가람현장");
  EXPECT_EQ(grid.current_row()->get(songjang::HYUN), "가람현장") << "the first line of the new order";
  EXPECT_TRUE(grid.column(5).bold);
  EXPECT_FALSE(grid.column(0).bold);
  // The sort by name moved the current line to the top, so the ticket is chosen again before the
  // next heading is tried.
  grid.go(current, 0);
  click_heading(0);  // 송장No
  EXPECT_EQ(grid.current_recno(), current) << "the ticket number keeps the current ticket";
  EXPECT_FALSE(grid.column(5).bold) << "only the column sorted last looks sorted";

  std::string said;
  testing_support::answer_next_box(&said);
  // Taken after the sorting, so the click falls on the line that is first now. The copy brings the
  // three tickets to four.
  QRect first = grid.visualRect(grid.model()->index(0, 0));
  QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, first.center());
  EXPECT_EQ(said, "현재 자료를 복사합니다. 진행할까요 ?");
  EXPECT_EQ(lines(grid), 4);
  EXPECT_EQ(view->message_text(), "총 4 건");

  // A typed line is in the copy at once; its twenty index files wait for a pause in the typing
  // (over a year of tickets they take half a second) and the view's closing writes them.
  auto index_file = [&] {
    std::ifstream in(work / "SODBF/F_IDX.IDX", std::ios::binary);
    // Stream-buffer iterators with binary mode take every byte as it is; formatted reading would
    // skip blanks, and two different files could compare equal.
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string before = index_file();
  int hyun = grid.source()->schema().find("HYUN");
  // Written through the grid's own source, the way a typed cell arrives, and then read from the
  // scratch table to show that the value is not merely held by the grid.
  grid.source()->write(grid.current_recno(), hyun, store::Value(std::string("하늘현장")));
  EXPECT_EQ(session->at(model::Area::ticket_scratch).table().read(grid.current_recno()).get(songjang::HYUN),
            "하늘현장");
  EXPECT_EQ(index_file(), before) << "not rewritten at every cell";
  delete view;
  EXPECT_NE(index_file(), before);
}

}  // namespace
