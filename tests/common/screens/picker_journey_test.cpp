// The customer picker as the operator meets it over a schedule: opened on a row, searched,
// chosen with Enter; Esc refused for a code nobody has; a new code from its block in manage
// mode; the truck picker's header marks. Runs on a real X display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "common/model/baehap.h"
#include "common/model/carno.h"
#include "common/model/ger.h"
#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "common/screens/theme.h"
#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/text/failure.h"
#include "tests/support/temp_dir.h"

using namespace common;
using forms::Key;

namespace {

/// A main form of nothing but a schedule grid whose cells report their leaving.
class ScheduleForm : public forms::Form, public MainForm {
 public:
  // The column callbacks hold `events` by reference, so the vector must outlive the form. Moving
  // from the name cell to the code cell, for example, is logged as "leave SAHO" and "enter SCODE".
  ScheduleForm(forms::Kit& kit, store::Cursor& schedule, std::vector<std::string>& events)
      : forms::Form(kit, "dispo"), source_(schedule) {
    grid_ = new forms::Grid(kit.gate(), this);
    std::vector<forms::Column> cols;
    for (auto [caption, field] : {std::pair{"CODE", "SCODE"}, {"거 래 처", "SAHO"}}) {
      // Each callback takes its own copy of the field name, because it runs long after this loop
      // has ended.
      std::string f = field;
      cols.push_back({.caption = caption, .field = field, .width = 160, .editable = false});
      cols.back().on_enter = [&events, f] { events.push_back("enter " + f); };
      cols.back().on_leave = [&events, f](Key) { events.push_back("leave " + f); };
    }
    grid_->set_columns(std::move(cols));
    grid_->set_source(&source_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    resize(400, 200);
  }
  forms::Form& form() override { return *this; }
  void tot_yejung() override {}
  void refresh_schedule() override { grid_->refresh(); }
  void focus_schedule(int column) override { grid_->go_column(column); }
  void message(const QString&) override {}
  text::Decimal shipped_today() const override { return {}; }
  forms::Grid& grid() { return *grid_; }

 private:
  forms::CursorSource source_;
  forms::Grid* grid_;
};

/// Hangul arrives from the input method, not as key presses.
void type_hangul(QWidget* w, const QString& text) {
  // Only a commit string is set, with no text left in composition. sendEvent delivers it at once,
  // so the widget has handled the text when the function returns.
  QInputMethodEvent typed;
  typed.setCommitString(text);
  QApplication::sendEvent(w, &typed);
}

// The object name tells the pickers apart: "ger" for customers, "bhap" for mixes, "car" for
// trucks. Hidden windows are skipped, so null also means that the picker has closed.
forms::Form* open_picker(const char* name = "ger") {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return static_cast<forms::Form*>(w);
  return nullptr;
}

class CustomerPicker : public testing::Test {
 protected:
  testing_support::TempDir dir;
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "the program was to end"; }};
  Session session{model::Role::station, dir.path()};
  // Declared before the form, whose callbacks write to it, and so destroyed after it.
  std::vector<std::string> events;
  std::unique_ptr<ScheduleForm> dispo;
  std::unique_ptr<Pickers> pickers;

  void SetUp() override {
    store::Table::create(dir / "GER.DBF", ger::fields());
    // Slot 7 is what the tests later reach as model::Area::customers, just as slot 10 below is the
    // schedule; a table opened under another number would not be found there.
    auto& customers = session.ws.open(7, dir / "GER.DBF", "IM_GER").table();
    // The order of this list fixes the record numbers that the tests count on: 200001 is record 4,
    // and the first record added later is 5.
    for (auto [code, name, tel] : {std::tuple{"100000", "(주)한결건설", "031-555-0101"},
                                   {"100001", "푸른들종합건설(주)", "031-555-0102"},
                                   {"100002", "새터산업개발", "031-555-0103"},
                                   {"200001", "누리군청 건설교통과", "033-555-0202"}})
      customers.append([&](store::Row& r) {
        r[ger::GCODE] = std::string(code);
        r[ger::GERAE] = std::string(name);
        r[ger::TEL] = std::string(tel);
        r[ger::REMK] = std::string("비고 ") + code;
      });
    store::Table::create(dir / "YE.DBF", yejung::fields());
    auto& schedule = session.ws.open(10, dir / "YE.DBF", "CHUL_YEJUNG");
    // CODE starts out equal to the record number, 1 to 3, which lets a test swap two orders and
    // tell a record from the order it holds.
    for (int i = 1; i <= 3; ++i) schedule.table().append([&](store::Row& r) { r[yejung::CODE] = i; });
    dispo = std::make_unique<ScheduleForm>(kit, schedule, events);
    pickers = make_pickers(kit, session, *dispo);
    dispo->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dispo.get()));
    // Record 2, name column: the same record that open() names in recpos.
    dispo->grid().go(2, 1);
    // Showing the form and moving the cursor may already have logged events; from here on the list
    // holds only what the picker causes.
    events.clear();
  }
  void TearDown() override {
    // A test that failed halfway may leave its picker open, and it has to be closed before the
    // form and the kit are destroyed.
    for (const char* name : {"ger", "car"})
      if (auto* p = open_picker(name)) p->close();
    QApplication::processEvents();
  }

  // Replaces the whole request, so nothing that an earlier picker left in session.pick carries
  // over, and then opens the customer list for record 2. Returns null if no picker appeared.
  forms::Form* open(const std::string& look_code, PickRequest::Mode head, bool manage) {
    session.pick = {.look_code = look_code, .head = head, .recpos = 2, .isediting = manage};
    pickers->open(Master::customers);
    forms::Form* p = open_picker();
    if (p) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    }
    return p;
  }
  QWidget* focused() { return QApplication::focusWidget(); }
  store::Row row(store::RecNo n) { return session.at(model::Area::schedule).table().read(n); }
};

// The first Enter ends the name search and puts the cursor on the match, "누리" finding record 4;
// the second Enter, now in the grid, chooses it. The schedule cell must notice neither the opening
// nor the closing.
TEST_F(CustomerPicker, SearchedAndChosenWithEnterItFillsTheScheduleRow) {
  forms::Form* picker = open("", PickRequest::Mode::into_schedule, false);
  ASSERT_TRUE(picker);
  EXPECT_FALSE(dispo->input_enabled());
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(events.empty()) << "opening the picker left the schedule cell: " << events.front();
  // This file is present while the picker is open, and the check after the choice expects it to be
  // gone.
  EXPECT_TRUE(std::filesystem::exists(dir / "GER.$$$"));
  ASSERT_EQ(focused()->objectName(), "Text2") << "the name search box has the keyboard";
  type_hangul(focused(), "누리");
  QTest::keyClick(focused(), Qt::Key_Return);
  auto* grid = picker->findChild<forms::Grid*>("Grid1");
  EXPECT_EQ(grid->current_recno(), 4u);
  // The request follows the grid's cursor before anything has been chosen.
  EXPECT_EQ(session.pick.ger_recno, 4u);
  QTest::keyClick(focused(), Qt::Key_Return);
  QApplication::processEvents();

  EXPECT_FALSE(open_picker());
  EXPECT_TRUE(dispo->input_enabled());
  store::Row r = row(2);
  EXPECT_EQ(r.get(yejung::SCODE), "200001");
  EXPECT_EQ(r.get(yejung::SAHO), "누리군청 건설교통과");
  EXPECT_EQ(r.get(yejung::S_TEL), "033-555-0202");
  // S_GER receives the customer's REMK text, which SetUp built as "비고 " plus the code.
  EXPECT_EQ(r.get(yejung::S_GER), "비고 200001");
  EXPECT_EQ(dispo->grid().cell_text().toStdString(), "누리군청 건설교통과") << "the schedule shows it";
  EXPECT_FALSE(std::filesystem::exists(dir / "GER.$$$"));
  // The window system hands activation back in its own time, so the focus is checked only after
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dispo.get()));
  EXPECT_TRUE(dispo->grid().isAncestorOf(focused())) << "the keyboard is back in the schedule cell";
  EXPECT_TRUE(events.empty()) << events.front();
}

// The request still says record 2, but the two updates swap the codes of records 2 and 3 while the
// list is open. The choice must therefore go by the order's code: order 2 is found in record 3 and
// filled there.
TEST_F(CustomerPicker, TheChoiceLandsOnItsOrderWhereverTheStationMovedIt) {
  forms::Form* picker = open("", PickRequest::Mode::into_schedule, false);
  ASSERT_TRUE(picker);
  // Meanwhile the station moves order 2 below order 3, by moving records.
  auto& schedule = session.at(model::Area::schedule).table();
  schedule.update(2, [](store::Row& r) { r[yejung::CODE] = 3; });
  schedule.update(3, [](store::Row& r) { r[yejung::CODE] = 2; });
  type_hangul(focused(), "새터");
  QTest::keyClick(focused(), Qt::Key_Return);
  QTest::keyClick(focused(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_FALSE(open_picker());
  EXPECT_EQ(row(3).get(yejung::SAHO), "새터산업개발") << "order 2, now in record 3";
  EXPECT_EQ(row(2).get(yejung::SCODE), "") << "order 3 was not chosen for";
}

// Esc is judged by the look_code at the moment of the key press. "999" begins none of the four
// codes and keeps the list open, "2000" begins 200001 and lets it close, and a code of blanks
// alone lets it close as well.
TEST_F(CustomerPicker, EscClosesOnlyForACodeThatSomeCustomerBeginsWith) {
  forms::Form* picker = open("999", PickRequest::Mode::into_schedule, false);
  ASSERT_TRUE(picker);
  QTest::keyClick(focused(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(open_picker(), picker) << "no customer code begins with 999";
  EXPECT_FALSE(dispo->input_enabled());
  // Changed under the open picker, so the same window that has just refused Esc now accepts it.
  session.pick.look_code = "2000";
  QTest::keyClick(focused(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(open_picker());
  EXPECT_TRUE(dispo->input_enabled());
  EXPECT_EQ(row(2).get(yejung::SCODE), "") << "Esc chooses nothing";
  ASSERT_TRUE(open("      ", PickRequest::Mode::into_schedule, false));  // an empty cell, blanks and all
  QTest::keyClick(focused(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(open_picker()) << "a blank code is no code: Esc leaves";
}

// One digit typed in the code cell is completed to the next free code of its block: after "1",
// with 100000 to 100002 taken, the record gets 100003, and 200001 plays no part.
TEST_F(CustomerPicker, InsInManageModeGivesTheNextCodeOfTheBlock) {
  forms::Form* picker = open("", PickRequest::Mode::manage, true);
  ASSERT_TRUE(picker);
  auto* grid = picker->findChild<forms::Grid*>("Grid1");
  grid->go(1, 0);
  QTest::keyClick(focused(), Qt::Key_Insert);
  // Kept because the record is later sorted into its place by code; its number stays the same
  // while its row may change.
  store::RecNo added = grid->current_recno();
  EXPECT_EQ(added, 5u);
  EXPECT_EQ(grid->current_column(), 1) << "the new record's name cell";
  type_hangul(focused(), "대한건설");
  // Ins starts in the name cell, so Shift+Tab goes back to the code cell, and that also leaves the
  // name just typed.
  QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_EQ(grid->current_column(), 0);
  QTest::keyClick(focused(), Qt::Key_1);
  QTest::keyClick(focused(), Qt::Key_Return);
  QApplication::processEvents();
  store::Row r = session.at(model::Area::customers).table().read(added);
  EXPECT_EQ(r.get(ger::GCODE), "100003");
  EXPECT_EQ(r.get(ger::GERAE), "대한건설");
  EXPECT_EQ(grid->current_recno(), added) << "the record keeps the cursor in code order";

  // Focus is moved first, so the grid cell has been left by the time the click arrives.
  picker->findChild<QWidget*>("Command1")->setFocus();
  QTest::mouseClick(picker->findChild<QWidget*>("Command1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(open_picker());
  EXPECT_EQ(session.pick.head, PickRequest::Mode::into_schedule) << "a management screen resets head";
  EXPECT_FALSE(session.pick.isediting);
  EXPECT_EQ(row(2).get(yejung::SCODE), "") << "a management screen writes nothing";
}

// Adds one mix to the customer fixture, since its pickers and schedule form are needed here as
// well.
class MixPicker : public CustomerPicker {
 protected:
  void SetUp() override {
    // The mix table is opened before the base SetUp runs, so it is already there when the pickers
    // are made.
    store::Table::create(dir / "BAEHAP.DBF", baehap::fields());
    session.ws.open(6, dir / "BAEHAP.DBF", "IM_BAEHAP").table().append([](store::Row& r) {
      r[baehap::BCODE] = std::string("1-001");
      r[baehap::BGMAX] = std::string("25");
      r[baehap::BHCGD] = std::string("240");
      r[baehap::BSLMP] = std::string("15");
      // The designation is the three fields above joined by hyphens, which is the form the test
      // expects after an edit.
      r[baehap::TYPE] = std::string("25-240-15");
    });
    CustomerPicker::SetUp();
  }
  void TearDown() override {
    // The base TearDown closes only "ger" and "car", so the mix picker has to be closed here.
    if (auto* p = open_picker("bhap")) p->close();
    CustomerPicker::TearDown();
  }
  store::Row mix() { return session.at(model::Area::mixes).table().read(1); }
};

TEST_F(MixPicker, TheSlumpCellTakesTheTwoDigitsItsFieldHolds) {
  session.pick = {.head = PickRequest::Mode::manage, .recpos = 2, .isediting = true};
  pickers->open(Master::mixes);
  forms::Form* picker = open_picker("bhap");
  ASSERT_TRUE(picker);
  ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
  auto* grid = picker->findChild<forms::Grid*>("Grid1");
  // "12" fits as it is; of "185" the 5 is refused, leaving "18". Both are checked in the cell
  // before Tab and in the record after it.
  for (const char* typed : {"12", "185"}) {
    grid->go(1, 3);
    QTest::keyClicks(focused(), typed);
    std::string two(typed, 2);
    EXPECT_EQ(grid->cell_text().toStdString(), two) << "a third digit is refused as it is typed";
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(mix().get(baehap::BSLMP), two) << typed;
    // Leaving the slump cell also rebuilds the designation: 25-240-12 in the first round,
    // 25-240-18 in the second.
    EXPECT_EQ(mix().get(baehap::TYPE), "25-240-" + two) << typed;
  }
}

/// Pixels of `w` where blue outweighs red: a selection in the desktop's highlight colour.
int bluish_pixels(QWidget* w) {
  QImage shot = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      QColor c = shot.pixelColor(x, y);
      // The comparison adds 1 or 0. The margin of 40 keeps greys out, and both mode colours too:
      // in (128, 255, 128) blue only equals red, and in (240, 208, 48) it is far below.
      n += c.blue() > c.red() + 40;
    }
  return n;
}

// Both rounds open the list with the same head and differ only in isediting, so the colour must
// come from that flag: yellow when it is off, green when it is on.
TEST_F(CustomerPicker, TheCellsSelectedTextStandsOnTheColourOfTheMode) {
  for (bool manage : {false, true}) {
    SCOPED_TRACE(manage ? "manage mode" : "select mode");
    forms::Form* picker = open("", PickRequest::Mode::manage, manage);
    ASSERT_TRUE(picker);
    auto* grid = picker->findChild<forms::Grid*>("Grid1");
    grid->go(1, 1);
    // Gives null if the focus is on something other than a Box, and the ASSERT below then stops
    // before it is used.
    auto* cell = qobject_cast<forms::Box*>(focused());
    ASSERT_TRUE(cell);
    ASSERT_FALSE(cell->selectedText().isEmpty()) << "typing replaces the cell's text";
    EXPECT_EQ(bluish_pixels(cell), 0);
    // One pixel in from the left edge at half height, a spot meant to show the cell's ground and
    // not a letter.
    QColor back = cell->grab().toImage().pixelColor(1, cell->height() / 2);
    EXPECT_EQ(back, manage ? QColor(128, 255, 128) : QColor(240, 208, 48)) << back.name().toStdString();
    picker->close();
    QApplication::processEvents();
  }
}

TEST_F(CustomerPicker, AnEmptyCodeCellIsLeftWithoutAWordWhileOthersAreEmptyToo) {
  auto& customers = session.at(model::Area::customers).table();
  // Two blank customers become records 5 and 6, so the empty code of record 5 has a twin that a
  // plain search for duplicates would report.
  for (int i = 0; i < 2; ++i) customers.append([](store::Row&) {});
  std::vector<std::string> said;
  QTimer answers;  // every box the picker shows is read and answered
  // A message box can hold up the key press that raised it, but its event loop still fires this
  // timer, which notes the text and presses the default button. Without it the test would wait for
  // an operator.
  QObject::connect(&answers, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        said.push_back(box->text().toStdString());
        box->defaultButton()->click();
      }
  });
  answers.start(50);
  forms::Form* picker = open("", PickRequest::Mode::manage, true);
  ASSERT_TRUE(picker);
  auto* grid = picker->findChild<forms::Grid*>("Grid1");
  grid->go(5, 0);
  QTest::keyClick(focused(), Qt::Key_Tab);
  // Several of the timer's 50 ms rounds, so a box that appears late is still caught before `said`
  // is checked.
  QTest::qWait(300);
  EXPECT_TRUE(said.empty()) << "no 이미존재 for a code nobody has";
  EXPECT_EQ(grid->current_column(), 1) << "Tab got out of the cell";
  // Record 1 has code 100000; typing 100001 over it clashes with record 2.
  grid->go(1, 0);
  QTest::keyClicks(focused(), "100001");
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTest::qWait(300);
  EXPECT_EQ(said.back(), "이미존재") << "a code that another has is still refused";
}

TEST_F(CustomerPicker, TheTruckColumnThatNoLongerOrdersTheListTurnsWhite) {
  store::Table::create(dir / "CARNO.DBF", carno::fields());
  // Opened after the pickers were made in SetUp, which works because the truck table is needed
  // only when its list opens.
  auto& trucks = session.ws.open(5, dir / "CARNO.DBF", "CARNO").table();
  for (auto [number, driver] : {std::pair{"5841", "박기사"}, {"5842", "김기사"}})
    trucks.append([&](store::Row& r) {
      r[carno::CNO] = std::string(number);
      r[carno::NAME] = std::string(driver);
    });
  session.pick = {.head = PickRequest::Mode::manage, .isediting = true};
  pickers->open(Master::trucks);
  forms::Form* picker = open_picker("car");
  ASSERT_TRUE(picker);
  auto* grid = picker->findChild<forms::Grid*>("Grid1");
  auto* model = grid->model();
  // Asks the model for the colour of row 0 instead of reading pixels, so text and selection cannot
  // disturb the result.
  auto back = [&](int column) {
    return model->data(model->index(0, column), Qt::BackgroundRole).value<QColor>();
  };
  EXPECT_EQ(back(0), theme::picker_column) << "the code column before any header click";
  auto* header = grid->horizontalHeader();
  // Going 1, 0, 1 makes each column gain the sorted colour and lose it again. With two columns, 1
  // - sorted is the other one.
  for (int sorted : {1, 0, 1}) {
    SCOPED_TRACE(sorted);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(sorted) + 5, 5));
    EXPECT_EQ(back(sorted), theme::sorted_column);
    EXPECT_EQ(back(1 - sorted), QColor(Qt::white));
    EXPECT_EQ(model->headerData(1 - sorted, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::black));
  }
}

}  // namespace

// The application comes first, because the theme is applied to it and the tests create widgets; Qt
// also takes its own arguments out of argv before GoogleTest sees the rest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  theme::apply(app);  // the pickers as the programs show them
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
