// Failures that arise outside a handler's gate: in a grid's paint, reading a damaged value, and
// in an event of Qt's own. Each reaches the error dialog once and the program goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/gate.h"
#include "platform/forms/grid.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/overflow.h"
#include "tests/support/temp_dir.h"

namespace {

using text::Decimal;
const store::Field<Decimal> YE{"YE"};

// Collects what reaches the error handler in told, so a test can count dialogs without opening
// one.
class EscapedFailure : public testing::Test {
 protected:
  std::vector<std::string> told;
  forms::Gate gate{[this](const text::Failure& f, const std::string&) { told.push_back(f.what()); }};
  // The application holds a bare pointer to a member of the fixture. TearDown takes it back before
  // the gate is destroyed, and the cast holds because main builds a forms::Application.
  void SetUp() override { static_cast<forms::Application*>(qApp)->set_gate(&gate); }
  void TearDown() override { static_cast<forms::Application*>(qApp)->set_gate(nullptr); }
};

TEST_F(EscapedFailure, ADamagedNumberIsShownAsStoredToldOnceAndCanBeTypedAnew) {
  testing_support::TempDir dir;
  auto path = dir / "YE.DBF";
  ASSERT_TRUE(store::Table::create(path, {{"YE", store::Type::number, 7, 2}}));
  // Record numbers count from 1 and the grid's rows from 0: record 1 keeps its 6, while records 2
  // and 3 are damaged next and appear as rows 1 and 2.
  for (int i = 0; i < 3; ++i) store::Table::open(path)->append([](store::Row& r) { r[YE] = Decimal(6); });
  testing_support::overflow(path, 2, "YE");
  testing_support::overflow(path, 3, "YE");
  store::Workspace ws;
  forms::CursorSource source(ws.open(10, path, "YE"));
  forms::Grid grid(gate);
  grid.set_columns({{.caption = "예정량", .field = "YE", .mask = "9999.99", .width = 80}});
  grid.set_source(&source);
  grid.resize(200, 150);
  grid.show();
  // Two damaged records painted three times could give six reports; the check below allows one.
  for (int paint = 0; paint < 3; ++paint) {
    grid.viewport()->repaint();
    QTest::qWait(20);
  }
  ASSERT_EQ(told.size(), 1u) << "one dialog for the field, however often and wherever it is painted";
  EXPECT_NE(told[0].find("YE.DBF: 2번 레코드의 YE 필드가 손상되었습니다"), std::string::npos) << told[0];
  auto shown = [&](int row) { return grid.model()->index(row, 0).data().toString(); };
  EXPECT_EQ(shown(0), "6.00");
  EXPECT_EQ(shown(1), "*******") << "as the file holds it";
  grid.go(2, 0);
  QTest::keyClicks(QApplication::focusWidget(), "12");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(store::Table::open(path)->read(2).get(YE), Decimal(12)) << "the damaged value typed anew";
}

TEST_F(EscapedFailure, AFailureInAnEventOfQtsOwnIsToldAndTheNextEventRuns) {
  bool next = false;
  // The throw comes out of a timer's own event, not out of a handler run by the gate. The later
  // timer can set next only if the event loop goes on after it.
  QTimer::singleShot(0, [] { throw text::Failure(text::Fault::file_missing, "없는 화일"); });
  QTimer::singleShot(10, [&] { next = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return next; }));
  QTest::qWait(20);
  EXPECT_EQ(told, std::vector<std::string>{"없는 화일"});
}

}  // namespace

int main(int argc, char** argv) {
  // The platform is chosen when the application is constructed, so the variable has to be set
  // before that; a value from outside wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::Application app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
