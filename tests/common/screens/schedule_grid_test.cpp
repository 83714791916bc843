// The schedule grid of both programs on a sample plant: what differs between the roles, typed
// codes, and a value that follows its order when the station moves it. Runs on a real X display.
#include "common/screens/schedule_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include "common/model/baehap.h"
#include "common/model/ger.h"
#include "common/model/yejung.h"
#include "common/rules/day_tables.h"
#include "common/rules/schedule_modes.h"
#include "common/rules/schedule_rows.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "platform/text/cp949.h"
#include "station/rules/reorder.h"
#include "tests/support/message_box.h"
#include "tests/support/painted.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using common::ScheduleGrid;
namespace y = yejung;

namespace {

// Records which pickers the grid asks for instead of showing them, so a test can check both that
// one was opened and that none was.
struct Opened : common::Pickers {
  std::vector<common::Master> masters;
  forms::Form* owner = nullptr;  ///< disabled while a picker stands open, as a real one does
  void open(common::Master m, forms::Form*) override {
    masters.push_back(m);
    // Without an owner the form keeps its input. A test sets the owner when it matters that the
    // keyboard is away from the grid.
    if (owner) owner->set_input_enabled(false);
  }
  void pick_truck(forms::Form*, common::TruckReturn) override {}
};

// The grid's view of the main form, reduced to what the tests look at: how often the totals were
// asked for and the last message. The form pointer has to be set before form() is called.
struct Dispo : common::MainForm {
  forms::Form* f = nullptr;
  int totals = 0;
  forms::Form& form() override { return *f; }
  void tot_yejung() override { ++totals; }
  void refresh_schedule() override {}
  void focus_schedule(int) override {}
  void message(const QString& m) override { said = m; }
  text::Decimal shipped_today() const override { return {}; }
  QString said;  ///< the message line
};

// Each test runs once as the station and once as the office, on a freshly made sample plant. Keys
// go to the widget that has the focus, and the outcome is read from the schedule table.
class ScheduleGridTest : public testing::TestWithParam<model::Role> {
 protected:
  testing_support::TempDir dir;
  std::unique_ptr<common::Session> session;
  forms::Kit kit{"test", [] { ADD_FAILURE() << "the error dialog ended the program"; }};
  common::ScheduleModes modes;
  Opened pickers;
  Dispo dispo;
  // Declared after the session, the modes, the pickers and the main form, so it is destroyed
  // before them. The grid inside it works with all four.
  std::unique_ptr<forms::Form> form;
  ScheduleGrid* schedule = nullptr;

  void SetUp() override {
    // The sample plant is made by a separate program. If that fails, the test body does not run.
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
    fs::path station = dir / "station/kestal/DISPO";
    bool office = GetParam() == model::Role::office;
    session = std::make_unique<common::Session>(GetParam(), office ? dir / "office/kestal/DISPO" : station);
    // The office has a working folder of its own, but in both roles this points to the station's
    // folder.
    session->station = station;
    session->day = host::SystemClock().now().date;
    // The schedule opened is that of the real clock's day, so station and day have to be set
    // first.
    common::open_schedule(*session, session->day);
    for (auto a : {model::Area::customers, model::Area::sites, model::Area::mixes}) session->open(a);
    form = std::make_unique<forms::Form>(kit, "dispo");
    dispo.f = form.get();
    // The form is the parent and deletes the grid, so the fixture keeps only a plain pointer.
    schedule = new ScheduleGrid(kit, *session, modes, dispo, pickers, form.get());
    (new QVBoxLayout(form.get()))->addWidget(schedule);
    form->resize(1020, 500);
    form->show();
    // Keys reach the grid only through the focused widget, and there is none until the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  forms::Grid& grid() { return schedule->grid(); }
  store::Table& table() { return session->at(model::Area::schedule).table(); }
  // Asked anew for every key, since the cursor's move to another cell can change which widget has
  // the focus.
  QWidget* focused() { return QApplication::focusWidget(); }
  // Finds an order by its number, because its record changes when the station moves it. Returns 0
  // when no row has the number; records count from 1.
  store::RecNo holding(int code) {
    for (const auto& r : table().rows())
      if (r.get(y::CODE) == code) return r.recno();
    return 0;
  }
};

TEST_P(ScheduleGridTest, DelInNoDeletesAfterTheQuestionAndOnlyTheOfficeNumbersTheOrderZero) {
  ASSERT_EQ(table().read(1).get(y::CH), text::Decimal{});
  grid().go(1, ScheduleGrid::no);
  testing_support::answer_next_box();  // "삭제 하시겠습니까?": 예
  QTest::keyClick(focused(), Qt::Key_Delete);
  // Deleting marks the record and leaves it in place, so its fields can still be read.
  EXPECT_TRUE(table().read(1).deleted());
  EXPECT_EQ(table().read(1).get(y::CODE), GetParam() == model::Role::office ? 0 : 1);
  // One deletion asks for the totals once.
  EXPECT_EQ(dispo.totals, 1);
}

// Recalled by its mark in restore mode, an order deleted with Del can be queued again: at the
// office, whose Del took its number, it is numbered as a new order would be.
TEST_P(ScheduleGridTest, AnOrderDeletedWithDelIsRecalledByItsMarkWithANumberOfItsOwn) {
  // Taken before the deletion, while each order still has its number.
  int highest = 0;
  for (const auto& r : table().rows()) highest = std::max(highest, r.get(y::CODE));
  grid().go(1, ScheduleGrid::no);
  testing_support::answer_next_box();  // "삭제 하시겠습니까?": 예
  QTest::keyClick(focused(), Qt::Key_Delete);
  ASSERT_TRUE(table().read(1).deleted());
  schedule->set_restoring(true);
  // The model counts rows from 0, so record 1 is row 0. Column 0 is the mark, and column 1, read
  // below, is the number.
  QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                    grid().visualRect(grid().model()->index(0, 0)).center());
  EXPECT_FALSE(table().read(1).deleted());
  bool office = GetParam() == model::Role::office;
  EXPECT_EQ(table().read(1).get(y::CODE), office ? highest + 1 : 1);
  EXPECT_EQ(grid().model()->index(0, 1).data().toString().trimmed().toInt(), office ? highest + 1 : 1)
      << "the row shows its number";
  schedule->set_restoring(false);
  auto added = common::append_order(table(), kit.op());
  ASSERT_TRUE(added);
  // If the highest number was 7, the office gives 8 to the recalled order and 9 to the new one. At
  // the station the recalled order kept 1, so the new one gets 8.
  EXPECT_EQ(table().read(*added).get(y::CODE), office ? highest + 2 : highest + 1);
}

TEST_P(ScheduleGridTest, TypedCodesFillTelephoneRemarkAndAdmixture) {
  modes.editing = true;
  // The grid takes up the changed mode when it is laid out again.
  schedule->lay_out();
  auto customer = session->at(model::Area::customers).rows().back();
  grid().go(1, ScheduleGrid::customer_code);
  QTest::keyClicks(focused(), QString::fromStdString(customer.get(ger::GCODE)));
  QTest::keyClick(focused(), Qt::Key_Tab);
  auto row = table().read(1);
  EXPECT_EQ(row.get(y::SCODE), customer.get(ger::GCODE));
  EXPECT_EQ(row.get(y::S_TEL), customer.get(ger::TEL));
  EXPECT_EQ(row.get(y::S_GER), customer.get(ger::REMK));

  auto mixes = session->at(model::Area::mixes).rows();
  // The first mix with an admixture that is not blank. The sample must have one, as the result is
  // used without a check.
  auto mix = *std::find_if(mixes.begin(), mixes.end(),
                           [](const store::Row& m) { return !text::trim(m.get(baehap::HONH)).empty(); });
  grid().go(1, ScheduleGrid::mix_code);
  QTest::keyClicks(focused(), QString::fromStdString(mix.get(baehap::BCODE)));
  // Return stores the code here and Tab did above, so both ways of leaving a cell are covered.
  QTest::keyClick(focused(), Qt::Key_Return);
  row = table().read(1);
  EXPECT_EQ(row.get(y::BCODE), mix.get(baehap::BCODE));
  EXPECT_NE(text::trim(row.get(y::HONHWA)), "") << "the admixture comes with the typed code";
  EXPECT_TRUE(pickers.masters.empty()) << "found codes open no picker";
}

TEST_P(ScheduleGridTest, ACodeTypedGoesToItsOwnRowWhenTheCursorLeavesDownwards) {
  modes.editing = true;
  schedule->lay_out();
  auto customer = session->at(model::Area::customers).rows().back();
  std::string code = customer.get(ger::GCODE);
  // If row 1 already had this code, finding it there afterwards would prove nothing.
  ASSERT_NE(table().read(1).get(y::SCODE), code);
  grid().go(1, ScheduleGrid::customer_code);
  QTest::keyClicks(focused(), QString::fromStdString(code));
  // The cell is stored while the cursor moves on, so the code must go to the row it was typed in
  // and not to the row just reached.
  QTest::keyClick(focused(), Qt::Key_Down);
  EXPECT_EQ(table().read(1).get(y::SCODE), code);
  EXPECT_EQ(table().read(1).get(y::SAHO), customer.get(ger::GERAE));
  EXPECT_NE(table().read(2).get(y::SCODE), code) << "the row the cursor went to";

  // An unknown code opens the picker for the row it was typed in, and the row the cursor went
  // to is entered only once the picker gave the keyboard back.
  pickers.owner = form.get();
  QTest::keyClicks(focused(), "999");
  QTest::keyClick(focused(), Qt::Key_Down);
  ASSERT_EQ(pickers.masters, std::vector{common::Master::customers});
  EXPECT_EQ(session->pick.recpos, 2u);
  // Gives a queued entry into row 3 the chance to run. Were it not held back, recpos would change
  // and the picker's choice would go to the wrong order.
  QApplication::processEvents();
  EXPECT_EQ(session->pick.recpos, 2u) << "the picker still writes into row 2";
}

TEST_P(ScheduleGridTest, AValueTypedFollowsItsOrderWhenTheStationMovesIt) {
  // Reads the value through the order's number, so the checks hold wherever the order has been
  // moved.
  auto ye = [this](int code) { return table().read(holding(code)).get(y::YE); };
  text::Decimal first = ye(1);
  // Moved while typing, and the office's refresh comes before the value is stored.
  grid().go(2, ScheduleGrid::scheduled);
  QTest::keyClicks(focused(), "9");
  // Order 2 takes the place of order 1 while the 9 is still in the editor. A value stored by its
  // old record would land on another order.
  station::move_to_top(table(), 2);
  grid().refresh();
  EXPECT_EQ(grid().current_row()->get(y::CODE), 2) << "the cursor stays on its order";
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(ye(2), text::Decimal::from_text("9.00"));
  EXPECT_EQ(ye(1), first);
  // Moved again, and the value is stored before any refresh.
  grid().go(holding(3), ScheduleGrid::scheduled);
  QTest::keyClicks(focused(), "11");
  // This time no refresh follows, so the grid itself has to find the order's new record when it
  // stores the value.
  station::move_to_bottom(table(), holding(3));
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(ye(3), text::Decimal::from_text("11.00"));
  EXPECT_EQ(ye(1), first);
}

TEST_P(ScheduleGridTest, AHangulLetterInANumberOrDigitCellIsRefusedAndTheValueKept) {
  // Hangul arrives as text committed by an input method and not as key presses, so a check on keys
  // alone would miss it.
  auto commit = [this](const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(focused(), &e);
  };
  testing_support::BoxWatch boxes;  // an error dialog, had one opened, is answered
  grid().go(1, ScheduleGrid::scheduled);
  QTest::keyClicks(focused(), "30");
  commit("ㄱ");
  QTest::keyClick(focused(), Qt::Key_Return);
  // The digits typed before the refused letter are kept and stored.
  EXPECT_EQ(table().read(1).get(y::YE), text::Decimal(30));
  std::string last = table().read(1).get(y::F_TIME);
  grid().go(1, ScheduleGrid::last_time);
  commit("한");
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(table().read(1).get(y::F_TIME), last);
  // Leaves time for an error dialog that would open late.
  QTest::qWait(100);
  // The text behind the check is evaluated only when it fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(boxes.texts().empty()) << boxes.texts().front();
}

TEST_P(ScheduleGridTest, EnterOnACustomerWithoutCodeOpensItsPickerOnlyAtTheStation) {
  bool office = GetParam() == model::Role::office;
  // Written straight to the table, past the grid, so the grid has to be refreshed before it shows
  // the change.
  table().update(1, [](store::Row& r) {
    r[y::SCODE] = std::string();
    r[y::SAHO] = std::string("  새터산업개발");
  });
  grid().refresh();
  grid().go(1, ScheduleGrid::customer);
  QTest::keyClick(focused(), Qt::Key_Return);
  if (office) {
    EXPECT_TRUE(pickers.masters.empty());
    // The leading blanks of the name are trimmed, and the empty code appears as six blanks in the
    // brackets.
    EXPECT_EQ(dispo.said, "새터산업개발(      )");
  } else {
    EXPECT_EQ(pickers.masters, std::vector{common::Master::customers});
  }
}

TEST_P(ScheduleGridTest, OnDriveCTheOfficeShowsNoRows) {
  session->config.sha_d = "C:";
  schedule->rebind();
  // Compares two truths: the office must have no rows, and the station must still have some.
  EXPECT_EQ(grid().model()->rowCount() == 0, GetParam() == model::Role::office);
  session->config.sha_d = "G:";
  schedule->rebind();
  EXPECT_GT(grid().model()->rowCount(), 0);
}

TEST_P(ScheduleGridTest, AnEmptyLastLoadCellShowsTheCursorWhereTypingGoes) {
  table().update(1, [](store::Row& r) { r[y::F_TIME] = std::string(); });
  grid().refresh();
  int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time belongs to the whole application, so the old value is kept and put back at the
  // end. At 0 the cursor does not blink, and the painted picture cannot catch it in its off phase.
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // drawn, not blinking
  grid().go(1, ScheduleGrid::last_time);
  auto* box = qobject_cast<QLineEdit*>(focused());
  ASSERT_TRUE(box);
  testing_support::Painted now = testing_support::painted(box);
  EXPECT_EQ(now.selected, 0) << "no block of selected blanks";
  EXPECT_TRUE(now.cursor);
  // Typing from the empty cell has to give the four digits as they are, without blanks in front.
  QTest::keyClicks(box, "0930");
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(table().read(1).get(y::F_TIME), "0930");
  QGuiApplication::styleHints()->setCursorFlashTime(flash);
}

// The role becomes the end of each test's name, so a failure shows which program it concerns and
// one role can be run alone.
INSTANTIATE_TEST_SUITE_P(Roles, ScheduleGridTest, testing::Values(model::Role::station, model::Role::office),
                         [](const auto& info) {
                           return info.param == model::Role::office ? "office" : "station";
                         });

}  // namespace

// Built before the tests, as the forms and the style hints they use need a running application
// object.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
