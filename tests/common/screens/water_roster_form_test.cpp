// The water-truck roster as the operator meets it: over a disabled main form, nothing asked when
// the truck picker is left with Esc, a truck registered from it after a question and refused the
// second time, Ins adding a blank row that turns amber, Del removing it after a question, and
// 감추기 giving the main form back.
#include "common/screens/water_roster_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/model/wator.h"
#include "common/rules/session.h"
#include "common/rules/water_roster.h"
#include "common/screens/pickers.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace common;

namespace {

/// A truck picker that chooses `value` at once.
struct Choosing : Pickers {
  std::string value;
  void open(Master, forms::Form*) override {}
  void pick_truck(forms::Form*, TruckReturn returned) override { returned(value); }
};

class WaterRosterFormTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<Session> session;
  std::unique_ptr<common::QuietMainForm> main;
  Choosing pickers;
  QPointer<WaterRosterForm> form;

  void SetUp() override {
    std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
    session = std::make_unique<Session>(model::Role::station, dir.path());
    ASSERT_TRUE(store::Table::create(dir / "WA.DBF", wator::fields()));
    auto& roster = session->ws.open(static_cast<int>(model::Area::water_trips), dir / "WA.DBF", "CHUL_WATOR");
    ASSERT_TRUE(register_truck(roster, {"3412", "박민수"}, session->day));
    main = std::make_unique<common::QuietMainForm>(kit, "dispo");
    main->form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->form()));
    form = open_water_roster(kit, *session, *main, pickers);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  }
  int rows() { return form->grid().model()->rowCount(); }
  QString cell(int line, int column) { return form->grid().model()->index(line, column).data().toString(); }
  QColor background(int line) {
    auto* model = form->grid().model();
    return model->data(model->index(line, 0), Qt::BackgroundRole).value<QColor>();
  }
  void click(const char* name) { form->findChild<QPushButton*>(name)->click(); }
};

TEST_F(WaterRosterFormTest, ATruckFromThePickerIsRegisteredOnceAfterAQuestion) {
  EXPECT_EQ(form->windowTitle(), "물차 확인 및 입력");
  EXPECT_FALSE(main->form().input_enabled());
  bool asked = false;  // the picker left with Esc: no question, nothing registered
  QTimer::singleShot(100, form, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        asked = true, box->done(QMessageBox::No);
  });
  click("Command1");
  QTest::qWait(150);
  EXPECT_FALSE(asked);
  EXPECT_EQ(rows(), 1);
  std::string said;
  pickers.value = "1204 김철수";
  testing_support::answer_next_box(&said);
  click("Command1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 2; }));  // asked once the picker has gone
  EXPECT_EQ(said, "차번호:1204 운전자:김철수\n\n등록 하시겠슴니까?");
  EXPECT_EQ(cell(1, 1), "1204");  // after the column of delete marks
  EXPECT_EQ(cell(1, 2), "김철수");
  EXPECT_EQ(form->grid().current_recno(), 2u);
  said.clear();
  testing_support::answer_next_box(&said);
  click("Command1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !said.empty(); }));
  QTest::qWait(50);
  EXPECT_EQ(rows(), 2);  // the same truck and driver are not added twice
}

TEST_F(WaterRosterFormTest, InsAddsABlankAmberRowAndDelRemovesItAfterAQuestion) {
  form->grid().setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
  ASSERT_EQ(rows(), 2);
  EXPECT_EQ(form->grid().current_recno(), 2u);
  EXPECT_EQ(background(1), theme::marked_row);
  EXPECT_EQ(background(0), theme::list_row);
  std::string said;
  testing_support::answer_next_box(&said);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(said, "자료를 지움니까?");
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(session->at(model::Area::water_trips).table().read(2).deleted());
  click("Command4");
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_TRUE(main->form().input_enabled());
}

TEST_F(WaterRosterFormTest, TheDriversCellHoldsEightBytesOfWholeSyllables) {
  session->at(model::Area::water_trips).table().update(1, [](store::Row& r) {
    r[wator::NAME] = std::string("박기사");
  });
  form->grid().refresh();
  std::string said;  // an error dialog, if one opened
  testing_support::answer_next_box(&said);
  form->grid().go(1, 1);
  EXPECT_EQ(form->grid().cell_text(), "박기사  ");
  auto commit = [](const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &e);
  };
  commit("김기사");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  commit("수");
  commit("님");
  commit("아");  // the eight bytes are full
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(session->at(model::Area::water_trips).table().read(1).get(wator::NAME), "김기수님");
  QTest::qWait(200);
  EXPECT_EQ(said, "") << "no dialog";
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
