// The mix picker opened from the station's schedule grid on a sample plant, as the operator
// meets it: its code search in whatever order the list was put, and Esc from a blank mix cell.
// Runs on a real X display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QVBoxLayout>

#include "common/model/baehap.h"
#include "common/model/yejung.h"
#include "common/rules/day_tables.h"
#include "common/rules/schedule_modes.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/pickers.h"
#include "common/screens/schedule_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/host/clock.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using common::ScheduleGrid;
namespace y = yejung;

namespace {

// Its `schedule` stays null until SetUp has built the grid, because the grid's constructor needs
// this form and the pickers, and the pickers need the form too. refresh_schedule and
// focus_schedule dereference it unchecked, so nothing may call them before then.
class Dispo : public forms::Form, public common::MainForm {
 public:
  using forms::Form::Form;
  ScheduleGrid* schedule = nullptr;
  forms::Form& form() override { return *this; }
  void tot_yejung() override {}
  void refresh_schedule() override { schedule->grid().refresh(); }
  void focus_schedule(int column) override { schedule->grid().go_column(column); }
  void message(const QString&) override {}
  text::Decimal shipped_today() const override { return {}; }
};

// Looks the picker up by object name among the visible top-level windows, so a closed one counts
// as gone and the result is null. The cast is unchecked: the name "bhap" has to belong to a
// forms::Form.
forms::Form* open_picker() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "bhap" && w->isVisible()) return static_cast<forms::Form*>(w);
  return nullptr;
}

class MixPicker : public testing::Test {
 protected:
  // Members are destroyed in reverse order, so the pickers go before the form, both go before the
  // kit and session they were built with, and the folder goes last.
  testing_support::TempDir dir;
  std::unique_ptr<common::Session> session;
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "the error dialog ended the program"; }};
  common::ScheduleModes modes;
  std::unique_ptr<Dispo> dispo;
  std::unique_ptr<common::Pickers> pickers;
  store::RecNo blank = 0;  ///< an order with no mix yet

  void SetUp() override {
    // The session below opens a folder that this command creates, so a failed run has to stop
    // SetUp here.
    ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
    session = std::make_unique<common::Session>(model::Role::station, dir / "station/kestal/DISPO");
    session->day = host::SystemClock().now().date;
    common::open_schedule(*session, session->day);
    for (auto a : {model::Area::customers, model::Area::sites, model::Area::mixes}) session->open(a);
    // The order gets a code and nothing else, so its mix cell starts blank; the record number is
    // kept for reading the order back.
    blank = session->at(model::Area::schedule).append([](store::Row& r) { r[y::CODE] = 90; });
    dispo = std::make_unique<Dispo>(kit, "dispo");
    pickers = common::make_pickers(kit, *session, *dispo);
    // The grid becomes a child of the form, which deletes it; the raw pointer in Dispo owns
    // nothing.
    dispo->schedule = new ScheduleGrid(kit, *session, modes, *dispo, *pickers, dispo.get());
    (new QVBoxLayout(dispo.get()))->addWidget(dispo->schedule);
    dispo->resize(1020, 500);
    dispo->show();
    // Keys are sent to QApplication::focusWidget(), which is null until a window of the program is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dispo.get()));
  }
  void TearDown() override {
    if (auto* p = open_picker()) p->close();
    QApplication::processEvents();
  }
  QWidget* focused() { return QApplication::focusWidget(); }
  forms::Grid& schedule() { return dispo->schedule->grid(); }
  // Reads the stored record afresh, so the checks see what was written and not what a cell
  // displays.
  store::Row order() { return session->at(model::Area::schedule).table().read(blank); }

  /// Enter on the order's blank mix-code cell: no mix begins with what it holds.
  forms::Form* open_from_blank_cell() {
    schedule().go(blank, ScheduleGrid::mix_code);
    QTest::keyClick(focused(), Qt::Key_Return);
    forms::Form* picker = open_picker();
    // A picker that did not open is passed on as null, for the test's own ASSERT to report.
    if (picker) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(picker));
    }
    return picker;
  }
  // Aims 8 pixels inside the section's left edge, in viewport coordinates, so a scrolled header is
  // still hit in the right column.
  void click_header(forms::Form* picker, int column) {
    auto* header = picker->findChild<forms::Grid*>("Grid1")->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      {header->sectionViewportPosition(column) + 8, header->height() / 2});
    QApplication::processEvents();
  }
  /// "찾는번호?" typed and left with `leave`, then Enter in the grid chooses.
  void search_and_choose(forms::Form* picker, const char* digits, Qt::Key leave = Qt::Key_Return) {
    auto* grid = picker->findChild<forms::Grid*>("Grid1");
    QWidget* box = nullptr;  // the grid's cells are named Text1 as well
    for (auto* w : picker->findChildren<QWidget*>("Text1"))
      if (!grid->isAncestorOf(w)) box = w;
    // A failed ASSERT leaves only this helper; the test goes on and then finds the picker still
    // open.
    ASSERT_TRUE(box);
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box, digits);
    QTest::keyClick(box, leave);
    QApplication::processEvents();
    if (leave == Qt::Key_Return) {  // Tab passes through the designation box, which sorts on leaving
      EXPECT_EQ(session->at(model::Area::mixes).rows().front().get(baehap::BCODE), "1-001")
          << "Enter leaves the list in code order";
    }
    // The focus is asked for again here, since leaving the search box has moved it.
    QTest::keyClick(focused(), Qt::Key_Return);
    QApplication::processEvents();
  }
};

// Each round first sorts by a header and searches "1002", expecting "1-002", then opens the list
// again without a click and searches "2002", expecting "2-002". The digits are typed without the
// hyphen that the stored code has.
TEST_F(MixPicker, TheCodeSearchFindsTheCodeWhateverOrderTheListWasPutIn) {
  for (int designation_header : {1, 2, 3}) {  // 골재, 강도, 슬럼프
    SCOPED_TRACE(designation_header);
    forms::Form* picker = open_from_blank_cell();
    ASSERT_TRUE(picker);
    click_header(picker, designation_header);
    search_and_choose(picker, "1002");
    ASSERT_FALSE(open_picker()) << "Enter chose";
    EXPECT_EQ(order().get(y::BCODE), "1-002");
    EXPECT_EQ(order().get(y::BHAP).substr(0, 9), "25-210-12");
    // The next list of the run, searched without sorting.
    session->at(model::Area::schedule).table().update(blank, [](store::Row& r) { r[y::BCODE] = ""; });
    // The code was blanked in the table behind the grid's back, so the grid must reread it before
    // Enter is pressed on that cell again.
    schedule().refresh();
    picker = open_from_blank_cell();
    ASSERT_TRUE(picker);
    search_and_choose(picker, "2002", Qt::Key_Tab);
    ASSERT_FALSE(open_picker());
    EXPECT_EQ(order().get(y::BCODE), "2-002");
    // Blanked once more so that the next header's round also starts from an empty mix cell.
    session->at(model::Area::schedule).table().update(blank, [](store::Row& r) { r[y::BCODE] = ""; });
    schedule().refresh();
  }
}

TEST_F(MixPicker, EscLeavesAListOpenedFromABlankMixCell) {
  forms::Form* picker = open_from_blank_cell();
  ASSERT_TRUE(picker);
  // The main form refuses input for as long as the picker is open, and must get it back when Esc
  // closes the list.
  EXPECT_FALSE(dispo->input_enabled());
  QTest::keyClick(focused(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(open_picker()) << "Esc left the list";
  EXPECT_TRUE(dispo->input_enabled());
  EXPECT_EQ(order().get(y::BCODE), "") << "and put no mix on the order";
}

}  // namespace

// The application object must exist before a test creates a widget. It is built first, so Qt takes
// its own arguments out of argv before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
