// The ticket views as the operator meets them: the truck's and the order's tickets listed over a
// disabled main form, the line under the cursor amber and named in the pick request, the order
// view's marker file while it is open, and Esc or the quit button giving the main form back.
#include "common/screens/ticket_views.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "common/model/songjang.h"
#include "common/rules/session.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace common;
using text::Decimal;

namespace {

// Each test gets its own directory, a ticket table of four rows and a shown main form. Members are
// destroyed in reverse order, so the main form and the session go before the kit and the directory
// they were made with.
class TicketViewsTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  // Closing a view must give the main form back, not end the program, so a call of the quit
  // handler fails the test.
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<Session> session;
  std::unique_ptr<common::QuietMainForm> main;

  void SetUp() override {
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the session is made on the same directory.
    std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
    session = std::make_unique<Session>(model::Role::station, dir.path());
    ASSERT_TRUE(store::Table::create(dir / "SO.DBF", songjang::fields()));
    auto& tickets = session->ws.open(static_cast<int>(model::Area::tickets), dir / "SO.DBF", "CHUL_SONGJANG");
    struct T {
      int code;
      const char* cno;
      const char* time;
      int m3;
      int chek;
    };
    // Appended out of time order on purpose: the rows become records 1 to 4, and truck 1204 by
    // time is records 2, 4, 1. The tests tell sorting from storage order by this.
    for (T t : {T{3, "1204", "1300", 6, 0}, T{5, "1204", "0900", 6, 1}, T{3, "5678", "1000", 6, 0},
                T{7, "1204", "1100", 5, 0}})
      tickets.append([&](store::Row& r) {
        r[songjang::CODE] = t.code;
        r[songjang::CNO] = std::string(t.cno);
        r[songjang::NAME] = std::string("김철수");
        r[songjang::TIME] = std::string(t.time);
        r[songjang::LUBE] = Decimal(t.m3);
        // A row with a nonzero mark is still listed, but the expected trips and total leave it
        // out.
        r[songjang::CHEK] = t.chek;
        r[songjang::CHEK_CONT] = std::string(t.chek ? "삭제" : "");
        r[songjang::SAHO] = std::string("늘봄주택건설");
      });
    main = std::make_unique<common::QuietMainForm>(kit, "dispo");
    main->form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->form()));
  }

  // `name` must be the object name of a line edit below `view`, at any depth.
  static QString box(QWidget* view, const char* name) { return view->findChild<QLineEdit*>(name)->text(); }
  // Asks the model for the colour of the line's first cell, so no pixels are compared.
  static QColor background(TicketView* view, int line) {
    auto* model = view->grid().model();
    return model->data(model->index(line, 0), Qt::BackgroundRole).value<QColor>();
  }
};

TEST_F(TicketViewsTest, TheTrucksTicketsListWithItsTripsAndTotalAndEscGivesTheMainFormBack) {
  // The QPointer turns null when the view is deleted, which is how the end of the test sees that
  // it has gone.
  QPointer<TicketView> view = open_truck_view(kit, *session, *main, "1204", "김철수");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  EXPECT_EQ(view->windowTitle(), "차량관리");
  EXPECT_FALSE(main->form().input_enabled());
  ASSERT_EQ(view->grid().model()->rowCount(), 3);
  EXPECT_EQ(view->grid().model()->index(0, 6).data().toString(), "삭제");  // 0900, the earliest
  EXPECT_EQ(box(view, "Text2"), "총 2 회");
  EXPECT_EQ(box(view, "Text3"), "1204호(김철수)");
  // 6 + 5 from the 1300 and 1100 tickets; the 6 of the marked 0900 ticket is not added.
  EXPECT_EQ(box(view, "Text1"), "11.00");
  EXPECT_EQ(session->pick.now_recno, 2u);
  EXPECT_EQ(background(view, 0), theme::marked_row);
  EXPECT_EQ(background(view, 1), theme::list_row);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  // The cursor moved from the 0900 ticket to the 1100 one, which was appended fourth.
  EXPECT_EQ(session->pick.now_recno, 4u);
  EXPECT_EQ(background(view, 1), theme::marked_row);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(TicketViewsTest, TheOrdersViewShowsTheOrderAndKeepsItsMarkerFileWhileOpen) {
  store::Row order = session->at(model::Area::tickets).rows().front();  // a ticket carries its order's fields
  QPointer<TicketView> view = open_order_view(kit, *session, *main, order);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
  EXPECT_EQ(box(view, "Text2"), "3");
  EXPECT_EQ(box(view, "Text4"), "늘봄주택건설");
  // Order 3 has records 1 and 3, carried by two different trucks, 6 each, hence the 12.00 below.
  ASSERT_EQ(view->grid().model()->rowCount(), 2);
  EXPECT_EQ(view->grid().model()->index(0, 1).data().toString(), "5678");  // 1000 before 1300
  EXPECT_EQ(box(view, "Text1"), "12.00");
  // Read before the button is pressed, since the file must be gone once the view has closed.
  std::ifstream marker(dir / "CARDISP.$$$");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(marker), {}), "Ye_R");
  view->findChild<QPushButton*>("Command1")->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
  EXPECT_FALSE(std::filesystem::exists(dir / "CARDISP.$$$"));
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(TicketViewsTest, CtrlPInTheFirstColumnNotesTheColumnWidthsEachLineWithItsBlanks) {
  store::Row order = session->at(model::Area::tickets).rows().front();
  // Kept as functions so that the second view opens only after the first has closed.
  std::function<TicketView*()> opens[] = {
      [&] { return open_order_view(kit, *session, *main, order); },
      [&] { return open_truck_view(kit, *session, *main, "1204", "김철수"); }};
  for (const auto& open : opens) {
    QPointer<TicketView> view = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    std::string said;
    // Set up before the key is sent, because `said` is checked as soon as keyClick returns.
    testing_support::answer_next_box(&said);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_THAT(said, testing::StartsWith(" 1 :  "));
    std::ifstream note(dir / "REPORT1.DOC");
    std::string all(std::istreambuf_iterator<char>(note), {}), expected;
    // Built from the grid's live widths, padded on the left to four places: a width of 75 reads
    // "Width=  75 ". The whole file is compared, so the second view's note must replace the
    // first's.
    for (int k = 0; k < view->grid().column_count(); ++k)
      expected += fmt::format(" {}.Grid1.Column{}.Width={:4} \r", view->objectName().toStdString(), k + 1,
                              view->grid().columnWidth(k));
    EXPECT_EQ(all, expected);
    std::istringstream lines(all);
    // getline drops the carriage return, so one is added back to the size before it is held
    // against 37 bytes.
    for (std::string line; std::getline(lines, line, '\r');) EXPECT_LE(line.size() + 1, 37u) << line;
    view->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
  }
}

}  // namespace

// Widgets need a QApplication, so it is made before any test runs and outlives them all.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
