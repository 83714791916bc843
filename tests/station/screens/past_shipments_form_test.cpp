// The past-shipments viewer as the operator meets it, on the constructed month of the report
// tests: opened over a disabled main form with yesterday in its date box and nothing loaded, a
// day typed in and loaded (today refused, the day last loaded kept), the ticket list following
// the schedule row and its way of looking, the statistics panel's truck list, month gathering and
// drag, and 감 추 기 and Esc giving the main form back.
#include "station/screens/past_shipments_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "common/rules/session.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/theme.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "station/screens/driver_stats_panel.h"
#include "station/screens/past_layouts.h"
#include "station/screens/past_schedule_grid.h"
#include "tests/common/rules/month_fixture.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace station;

namespace {

class PastShipmentsFormTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  host::SetClock clock{{text::Date(2026, 3, 15), 9 * 3'600'000}};
  std::unique_ptr<common::Session> session;
  std::unique_ptr<common::QuietMainForm> main;
  QPointer<PastShipmentsForm> form;

  void SetUp() override {
    report_fixture::write_month(dir.path());
    std::filesystem::copy_file(dir / "YEDBF/IM_YEJUNG.DBF", dir / "YEDBF/YE260310.DBF");
    std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
    session = std::make_unique<common::Session>(model::Role::station, dir.path());
    main = std::make_unique<common::QuietMainForm>(kit, "dispo");
    main->form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->form()));
    form = open_past_shipments(kit, *session, clock, *main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }

  void TearDown() override { delete form.data(); }

  /// The display box `name`; the grids' cell boxes have names of their own kind.
  QString box(const char* name) {
    for (auto* b : form->findChildren<QLineEdit*>(name)) {
      QWidget* up = b->parentWidget();
      while (up && !qobject_cast<forms::Grid*>(up)) up = up->parentWidget();
      if (!up) return b->text();
    }
    return "no box";
  }
  forms::Grid& schedule() { return form->schedule().grid(); }
  forms::Grid& panel() { return form->panel().grid(); }
  int rows(forms::Grid& g) { return g.model()->rowCount(); }
  QString cell(forms::Grid& g, int line, int column) {
    return g.model()->index(line, column).data().toString();
  }
  QString caption(forms::Grid& g, int column) {
    return g.model()->headerData(column, Qt::Horizontal).toString();
  }

  /// Types `digits` into the date box and leaves it with Tab, into the schedule grid.
  void enter(const char* digits) {
    form->date_box().setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(&form->date_box(), digits);
    QTest::keyClick(&form->date_box(), Qt::Key_Tab);
    QTest::qWait(20);  // the day loads once the keyboard has come to the schedule
  }
  /// Presses `key` in the cell that has the keyboard.
  void key(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }
};

TEST_F(PastShipmentsFormTest, OpensOnYesterdayWithNothingLoaded) {
  EXPECT_EQ(form->windowTitle(), "지난 출하");
  EXPECT_FALSE(main->form().input_enabled());
  EXPECT_EQ(form->date_box().text(), "2026.03.14");
  EXPECT_EQ(rows(form->tickets()), 0);
  EXPECT_EQ(form->tickets().column_count(), 20);
  EXPECT_EQ(rows(panel()), 0);
  ASSERT_EQ(rows(schedule()), 1);
  EXPECT_EQ(cell(schedule(), 0, 0), "1");
  for (const char* b : {"Text1", "Text2", "Text3", "Text5", "Text30", "Text7", "Text10", "Text19"})
    EXPECT_THAT(box(b).toStdString(), testing::EndsWith("0.00")) << b;
  for (const char* b : {"Text4", "Text16", "Text31", "Text8", "Text11", "Text24"})
    EXPECT_EQ(box(b), "0") << b;
  schedule().go(1, 1);  // no day loaded yet: the list stays empty
  EXPECT_EQ(rows(form->tickets()), 0);
}

TEST_F(PastShipmentsFormTest, ADamagedDayFileIsNamedInTheErrorDialog) {
  std::ofstream(dir / "SODBF/SO260305.DBF", std::ios::binary) << "not a table";
  std::string said;
  testing_support::answer_next_box(&said);
  enter("20260311");
  EXPECT_THAT(said, testing::HasSubstr("SO260305.DBF"));
}

TEST_F(PastShipmentsFormTest, ADayLoadsTheMonthIntoThePanelAndTheScheduleRowChoosesTheList) {
  form->date_box().setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(&form->date_box(), "20260311");
  form->enter_date();
  // The month to the 11th: 16 tickets and 6 water-truck rows; water rows count for no plant.
  EXPECT_EQ(rows(form->tickets()), 22);
  EXPECT_EQ(form->ticket_mark(), 22u);
  EXPECT_EQ(box("Text5"), "31.00");
  EXPECT_EQ(box("Text16"), "8");
  EXPECT_EQ(box("Text30"), "27.00");
  EXPECT_EQ(box("Text31"), "7");
  EXPECT_EQ(box("Text8"), "15");
  ASSERT_EQ(rows(panel()), 5);
  EXPECT_EQ(cell(panel(), 0, 0), "1201");
  EXPECT_EQ(cell(panel(), 3, 1), "최대리");
  EXPECT_EQ(box("Text10"), "17.50");
  EXPECT_EQ(box("Text19"), "62.00");
  EXPECT_EQ(box("Text20"), "14");
  EXPECT_EQ(box("Text24"), "16");
  // Tab leaves the box for the schedule, which has one blank row that day: the cursor lands there
  // and the list follows it, the blank row's way of looking listing the whole day.
  QTest::keyClick(&form->date_box(), Qt::Key_Tab);
  QTest::qWait(20);
  ASSERT_EQ(rows(schedule()), 1);
  EXPECT_TRUE(schedule().isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(rows(form->tickets()), 5);
  EXPECT_EQ(box("Text5"), "6.00");
  EXPECT_EQ(box("Text31"), "3");
  EXPECT_EQ(box("Text10"), "17.50");  // the panel keeps the month's figures
  // A double-click on the panel gathers the month into the list again; the plant boxes stay.
  QTest::mouseDClick(panel().viewport(), Qt::LeftButton, {},
                     panel().visualRect(panel().model()->index(0, 2)).center());
  EXPECT_EQ(rows(form->tickets()), 22);
  EXPECT_EQ(box("Text5"), "6.00");
  // "No" orders the list by day and ticket number; the last row, the 11th's second water truck
  // under another name, stays current.
  form->tickets().go(22, 0);
  QTest::mouseClick(form->tickets().horizontalHeader()->viewport(), Qt::LeftButton, {},
                    {form->tickets().columnViewportPosition(0) + 5, 5});
  EXPECT_EQ(form->ticket_mark(), 16u);
  EXPECT_EQ(cell(form->tickets(), 15, 10), "최대리");
  EXPECT_EQ(cell(form->tickets(), 21, 0), "3");  // the 11th's ticket dated the 12th
}

TEST_F(PastShipmentsFormTest, TodayIsRefusedAndTheDayLastLoadedStaysInUse) {
  enter("20260310");
  ASSERT_EQ(rows(schedule()), 7);  // the day file's marked row left out
  EXPECT_EQ(box("Text1"), "113.00");
  std::string said;
  testing_support::answer_next_box(&said);
  enter("20260315");
  EXPECT_EQ(said, "금일작업은 안됩니다");
  EXPECT_EQ(rows(schedule()), 7);
  schedule().go(1, 2);
  EXPECT_EQ(rows(form->tickets()), 9);  // the 10th's, not today's
}

TEST_F(PastShipmentsFormTest, TheWayOfLookingChoosesTheTicketsAndTheirColumns) {
  enter("20260310");
  schedule().go(1, view_mode_column);  // order 1
  EXPECT_EQ(rows(form->tickets()), 9);
  key('3');  // 차량현황
  EXPECT_EQ(cell(schedule(), 0, view_mode_column), "3");
  ASSERT_EQ(form->tickets().column_count(), 6);
  EXPECT_EQ(caption(form->tickets(), 1), "차번");
  EXPECT_EQ(rows(form->tickets()), 3);
  QTest::mouseClick(QApplication::focusWidget(), Qt::RightButton);  // the order in 20 columns
  EXPECT_EQ(form->tickets().column_count(), 20);
  EXPECT_EQ(rows(form->tickets()), 3);
  EXPECT_EQ(cell(schedule(), 0, view_mode_column), "3");
  schedule().go(3, 0);  // order 3, as the day file has it
  EXPECT_EQ(form->tickets().column_count(), 20);
  EXPECT_EQ(rows(form->tickets()), 9);
  schedule().go(3, view_mode_column);
  key('2');  // 거래처별
  EXPECT_EQ(rows(form->tickets()), 2);
  EXPECT_EQ(box("Text16"), "1");
  EXPECT_EQ(box("Text31"), "1");
  enter("20260310");  // the same day again: every row's way of looking as the file has it
  EXPECT_EQ(cell(schedule(), 2, view_mode_column), "0");
}

TEST_F(PastShipmentsFormTest, ColumnsTakeTheAlignmentAndCaptionSizeOfTheirLayout) {
  enter("20260310");
  schedule().go(1, view_mode_column);
  key('3');  // the six columns of the order's trucks
  struct Case {
    forms::Grid* grid;
    int column;
    Qt::Alignment align;
    int points;
  };
  auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      auto at = c.grid->model()->index(0, c.column);
      auto align = Qt::Alignment(at.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
      EXPECT_EQ(align, c.align) << c.grid->objectName().toStdString() << " " << c.column;
      auto font = c.grid->model()->headerData(c.column, Qt::Horizontal, Qt::FontRole).value<QFont>();
      EXPECT_EQ(font.pointSize(), c.points) << c.grid->objectName().toStdString() << " " << c.column;
      EXPECT_TRUE(font.bold());
    }
  };
  // SNo and 막차 are text fields shown right; 시간 a text field shown left.
  check({{&schedule(), 5, Qt::AlignRight, 12},
         {&schedule(), 11, Qt::AlignRight, 12},
         {&schedule(), 2, Qt::AlignLeft, 12},
         {&form->tickets(), 4, Qt::AlignLeft, 12},
         {&form->tickets(), 0, Qt::AlignRight, 12}});
  schedule().go(2, 0);  // every ticket in twenty columns: 호 and 몰탈No right, SNo left
  check({{&form->tickets(), 12, Qt::AlignRight, 9},
         {&form->tickets(), 4, Qt::AlignLeft, 9},
         {&form->tickets(), 16, Qt::AlignRight, 9}});
}

TEST_F(PastShipmentsFormTest, AtTenTwentyEveryGridIsAsWideAsItsLayoutAndShowsItsFiguresWhole) {
  form->resize(1020, 715);
  enter("20260310");
  for (auto [grid, layout] : {std::pair{&schedule(), schedule_layout(session->config.company != 0)},
                              {&form->tickets(), tickets_layout()}}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    QFontMetrics cells(grid->font());
    for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
      const ColumnSpec& s = layout.columns[c];
      if (!*s.mask) continue;
      // A figure as wide as its mask reads whole, within the cell's margins.
      EXPECT_GE(grid->columnWidth(c), cells.horizontalAdvance(QString(s.mask).replace('9', '0')) + 6)
          << s.caption;
    }
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "every column in view";
    int last = static_cast<int>(layout.columns.size()) - 1;
    QPoint end(grid->columnViewportPosition(last) + grid->columnWidth(last), 0);
    EXPECT_LE(grid->viewport()->mapTo(form, end).x(), form->width()) << layout.columns[last].caption;
  }
}

TEST_F(PastShipmentsFormTest, ThePanelListsATrucksDayAndIsDraggedByTheMouse) {
  enter("20260310");
  panel().go(2, 0);  // 1202 이영희
  EXPECT_EQ(form->panel().current(), 2u);
  QTest::mouseClick(QApplication::focusWidget(), Qt::RightButton);
  ASSERT_EQ(form->tickets().column_count(), 9);
  EXPECT_EQ(rows(form->tickets()), 3);  // the deleted ticket too
  EXPECT_EQ(form->ticket_mark(), 1u);
  EXPECT_EQ(box("Text31"), "1");  // the deleted one is no truck
  EXPECT_EQ(rows(panel()), 4);
  // 기사명 orders the panel by driver, 이영희 staying the current row.
  QTest::mouseClick(panel().horizontalHeader()->viewport(), Qt::LeftButton, {},
                    {panel().columnViewportPosition(1) + 10, 5});
  EXPECT_EQ(cell(panel(), 0, 1), "김철수");
  EXPECT_EQ(cell(panel(), 1, 1), "박민수");
  EXPECT_EQ(cell(panel(), 2, 1), "이영희");
  EXPECT_EQ(form->panel().current(), 3u);
  EXPECT_EQ(panel().column(1).header_colour, theme::sorted_header);
  QPoint before = form->panel().pos();
  QWidget* at = panel().viewport();
  QPoint start = panel().visualRect(panel().model()->index(0, 3)).center();
  auto send = [&](QEvent::Type type, QPoint where, Qt::MouseButtons held) {
    QMouseEvent e(type, where, at->mapToGlobal(where),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(at, &e);
  };
  send(QEvent::MouseButtonPress, start, Qt::LeftButton);
  send(QEvent::MouseMove, start + QPoint(-40, -25), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, start + QPoint(-40, -25), Qt::NoButton);
  EXPECT_EQ(form->panel().pos(), before + QPoint(-40, -25));
  send(QEvent::MouseMove, start + QPoint(30, 30), Qt::NoButton);  // no button: it stays
  EXPECT_EQ(form->panel().pos(), before + QPoint(-40, -25));
}

TEST_F(PastShipmentsFormTest, HidingAndEscGiveTheMainFormBack) {
  form->findChild<QPushButton*>("Command1")->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
  form = open_past_shipments(kit, *session, clock, *main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  QTest::keyClick(&form->date_box(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
