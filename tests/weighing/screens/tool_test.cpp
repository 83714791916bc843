// The weighing tool as the office meets it, driven through its open function on a sample plant:
// the main screen over a disabled opener, yesterday's tickets read, the invoice list made from
// them, "인쇄" computing the record, the record in the text window, and the same bytes at LPT1
// with the line on every page that the weights are calculated.
#include "weighing/screens/tool.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "common/rules/session.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/grid_cells.h"
#include "platform/forms/kit.h"
#include "platform/host/read_whole.h"
#include "platform/store/table.h"
#include "platform/text/cp949.h"
#include "tests/support/overflow.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"
#include "weighing/rules/compute.h"
#include "weighing/rules/invoice_tables.h"
#include "weighing/rules/mdesign.h"
#include "weighing/rules/places.h"
#include "weighing/rules/record.h"
#include "weighing/rules/settings_tables.h"
#include "weighing/screens/correction_columns.h"
#include "weighing/screens/invoice_list.h"
#include "weighing/screens/main_screen.h"
#include "weighing/screens/settings_form.h"
#include "weighing/screens/slot_form.h"

namespace weighing {
namespace {
namespace fs = std::filesystem;

/// Closes the browse and text windows and answers "예" to every box the run opens, keeping what
/// they showed, until it is stopped.
class Answerer {
 public:
  // The windows of a run wait in event loops of their own, and the timer keeps firing inside them.
  // An Answerer must therefore exist before the call that opens a window, as that call returns
  // only once the window is closed.
  Answerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(40);
  }
  // Box texts and browse titles in the order they appeared. Tests clear `boxes` between two steps
  // to count each step by itself.
  std::vector<std::string> boxes, browses;
  // The text of the last text window, empty when none was shown.
  std::string record_shown;
  std::function<void(QWidget*)> on_browse;  ///< what the operator does in a browse before closing it
  std::function<void()> on_text;            ///< what the operator looks at while the text is shown

 private:
  // Handles one window per tick and returns, because closing a window may change the list being
  // walked. Another open window is taken on the next tick.
  void look() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        boxes.push_back(box->text().toStdString());
        // Relies on the box having a default button and on that button being the "예" the run waits
        // for.
        box->defaultButton()->click();
        return;
      }
      if (w->objectName() == "browse") {
        browses.push_back(w->windowTitle().toStdString());
        if (on_browse) on_browse(w);
        w->close();
        return;
      }
      if (w->objectName() == "textwindow") {
        // The text is copied before the window is closed, since a closed window may be deleted.
        record_shown = w->findChild<QPlainTextEdit*>("Edit1")->toPlainText().toStdString();
        if (on_text) on_text();
        w->close();
        return;
      }
    }
  }
  // Declared last and so destroyed first: no tick can reach the vectors or callbacks after they
  // are gone.
  QTimer timer_;
};

// Each test gets a new sample plant in a temporary folder, a session on it, and a visible opener
// form. The parameter is the plant number, 1 or 2.
class ToolTest : public ::testing::TestWithParam<int> {
 protected:
  // Declared before the session and the forms, so it is destroyed after them and the folder
  // outlives the tables opened in it.
  testing_support::TempDir dir;
  // Closing the tool must lead back to its opener and not end the program; the quit callback turns
  // such an end into a test failure.
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  host::SystemClock clock;
  std::unique_ptr<common::Session> session;
  std::unique_ptr<forms::Form> opener;
  ToolState state;

  void SetUp() override {
    // The sample plant is written by running a separate program. Without its files nothing below
    // can work, so a status other than 0 ends the test here.
    ASSERT_EQ(testing_support::run({MKPLANT, dir.path().string(), "--sample"}).status, 0);
    fs::path office = dir / "office/kestal/DISPO";
    session = std::make_unique<common::Session>(model::Role::office, office);
    session->config = model::read_config(office, model::Role::office).config;
    const auto& c = session->config;
    session->drives.map_share(c.sha_d[0], c.ccom_name, c.ssha_name);
    opener = std::make_unique<forms::Form>(kit, "o_kuvo");
    opener->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opener.get()));
    // The tool starts on yesterday, the day whose tickets the sample plant holds. It is reckoned
    // from the real clock, so the tests use no fixed date.
    state.working_day = clock.now().date.plus_days(-1);
  }
  /// Brings `screen` to `want` and lets its grids lay out. The window manager may answer an earlier
  /// request late, undoing a later one: the size is asked for again until it holds for a while.
  static void sized(QWidget* screen, QSize want) {
    screen->showNormal();
    screen->resize(want);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          if (screen->size() != want) {
            screen->resize(want);
            return false;
          }
          // A size that is right only for a moment is not enough. The predicate succeeds when the
          // size still holds 300 ms later, and otherwise it is polled again for up to ten seconds.
          QTest::qWait(300);  // the grids' layout after the window manager's
          return screen->size() == want;
        },
        10000))
        << "the window at " << want.width() << " x " << want.height();
  }
  void TearDown() override {  // no window may outlive the tables and places it works on
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != opener.get()) w->close();
    // A window that deletes itself on closing only posts the deletion. Delivering those events
    // here destroys the windows now, before the session with its tables goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Reports a missing child by name and returns null. It uses EXPECT because an ASSERT cannot be
  // used in a function that returns a value.
  template <class W = QWidget>
  W* find(QWidget* in, const char* name) {
    auto* w = in->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Looks at visible windows only, so a window that is closed but not yet deleted counts as gone.
  // Tests wait on a null result to see a window close.
  QWidget* top(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
  }
  /// The tool of `plant` with yesterday's tickets read and its invoice list open.
  InvoiceList* open_list(int plant) {
    main_screen = dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, plant, opener.get()));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main_screen));
    // The tickets have to be staged before the list is opened, as the list is made from them.
    // "Option1" reads those of the working day.
    main_screen->open_import();
    find<QRadioButton>(top("read_day"), "Option1")->click();
    top("read_day")->close();
    auto* list = dynamic_cast<InvoiceList*>(main_screen->open_invoices());
    // Keystrokes are sent to the widget with the focus, and there is none until the list's window
    // is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(list));
    return list;
  }
  /// Types `text` into cell `column` of the list's row `recno` and leaves it with `key`.
  void type(InvoiceList* list, store::RecNo recno, int column, const char* text, Qt::Key key) {
    // Moving to the cell puts the focus in its editor, and the keys go there. The closing key
    // matters: leaving the cell is what stores the text and starts the look-up.
    list->grid().go(recno, column);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  // Reads the day table by record number, so the result does not depend on how the list is sorted
  // or on what the grid shows.
  store::Row invoice(store::RecNo n) { return session->ws.at(area(Area::song_data)).table().read(n); }
  QPointer<MainScreen> main_screen;
};

TEST_P(ToolTest, YesterdaysRecordIsReadComputedShownAndPrinted) {
  const int plant = GetParam();
  const Variant& v = variant_of(plant);
  // A QPointer turns null when the form is deleted, which lets the end of the test ask whether the
  // form still exists.
  QPointer<forms::Form> main = open_tool(kit, *session, clock, state, plant, opener.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  EXPECT_EQ(main->windowTitle(), QString("동하중(%1) 관리").arg(plant));
  EXPECT_FALSE(opener->input_enabled());

  find<QPushButton>(main, "Command5")->click();  // 자료읽기
  QWidget* import = top("read_day");
  ASSERT_NE(import, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(import));
  EXPECT_EQ(QApplication::focusWidget(), find(import, "Text1")) << "the keyboard in the date box";
  find<QRadioButton>(import, "Option1")->click();
  // Kept to compare with the total of the invoice list, which must come to the same m³ as the
  // staged tickets.
  QString staged = find<QLineEdit>(import, "Text2")->text();
  EXPECT_NE(staged, "0.00") << "yesterday's tickets are staged";
  EXPECT_EQ(state.working_day, clock.now().date.plus_days(-1));
  find<QPushButton>(import, "Command6")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return top("read_day") == nullptr; }));

  find<QPushButton>(main, "Command4")->click();  // 송장입력
  QWidget* list = top(QString::fromUtf8(v.invoice_list.data(), static_cast<int>(v.invoice_list.size())));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), QString("송장입력(%1)").arg(plant));
  EXPECT_EQ(find<QLineEdit>(list, "Text2")->text(), staged) << "the list's total is the staged m³";
  EXPECT_FALSE(main->input_enabled());
  auto& grid = dynamic_cast<InvoiceList*>(list)->grid();
  EXPECT_EQ(grid.column(grid.current_column()).caption, "배합코드") << "the list opens on the first mix code";

  Places places(session->drives);
  fs::path lpt = dir / "paper/office.lpt";
  // LPT1 is a file in the sample plant. Removing it first makes sure that the bytes read later
  // were printed by this run.
  fs::remove(lpt);
  {
    // Created before the click, because "인쇄" returns only after its browse, the text window and
    // the question have been answered.
    Answerer answers;
    find<QPushButton>(list, "Command3")->click();  // 인쇄
    EXPECT_GE(answers.browses.size(), 1u);
    ASSERT_FALSE(answers.boxes.empty());
    EXPECT_EQ(answers.boxes.back(), "인쇄하시겠습니까?");
    std::string record = host::read_whole(places.report()).value();
    EXPECT_TRUE(record.starts_with(mend_line(v)));
    EXPECT_NE(record.find("D.TOTAL"), std::string::npos);
    EXPECT_NE(answers.record_shown.find("※ 배합설계로 계산한 자료이며"), std::string::npos);
    // The report file and the printout are compared through with_mend_on_every_page, the function
    // that prepares a record for printing. If nothing was printed the comparison is with an empty
    // text and fails.
    EXPECT_EQ(host::read_whole(lpt).value_or(""), with_mend_on_every_page(record, v)) << "the record at LPT1";
  }
  EXPECT_TRUE(list->isVisible()) << "the list stays open after printing";

  {
    // A new Answerer with empty lists, needed because closing the list and the main screen may ask
    // a question too.
    Answerer answers;
    find<QPushButton>(list, "Command6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return top(QString::fromUtf8(v.invoice_list.data(), static_cast<int>(v.invoice_list.size()))) ==
             nullptr;
    }));
    EXPECT_TRUE(main->input_enabled());
    find<QPushButton>(main, "Command6")->click();
    // The form may be deleted or merely hidden by the time this is polled, so either counts as
    // closed. The same holds where other tests wait for a screen to go.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isNull() || !main->isVisible(); }));
  }
  EXPECT_TRUE(opener->input_enabled());
}

TEST_P(ToolTest, ASlotWhoseFileIsMissingIsToldAndTheScreenStillOpens) {
  const int plant = GetParam();
  {
    auto pp = store::Table::open(Places(session->drives).table(variant_of(plant), "PP"));
    // Each PP row is pointed at slot 9, for which the sample has no file, so whichever row the
    // screen reads leads to the missing slot.
    for (const auto& r : pp->rows())
      pp->update(r.recno(), [](store::Row& row) { row[pp::SX] = std::string("9"); });
  }
  Answerer answers;
  QPointer<forms::Form> main;
  kit.gate().run([&] { main = open_tool(kit, *session, clock, state, plant, opener.get()); });
  ASSERT_TRUE(main) << "one wrong choice of slot once kept the screen shut for good";
  EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
  // Told exactly once, and not again for each PP row that names the slot.
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].find("배합화일 9번(MDESIGN9)이 없습니다."), std::string::npos)
      << answers.boxes[0];
  EXPECT_EQ(find<QComboBox>(main, "mda_Cbo")->currentText(), "9");
}

/// One of `boxes` told of the damaged `field` of `file`, and no other did.
testing::AssertionResult told_once(const std::vector<std::string>& boxes, const std::string& file,
                                   const std::string& field) {
  // Collects each text, so that a failure shows what the boxes did say.
  std::string all;
  int found = 0;
  for (const auto& b : boxes) {
    all += b + "\n";
    // The blank before the field name keeps a short name from matching the end of a longer one:
    // "g1" must not be found in a message about "smg1".
    if (b.find(file) != std::string::npos && b.find(" " + field + " 필드가 손상") != std::string::npos)
      ++found;
  }
  // No message and a repeated message both fail.
  if (found == 1) return testing::AssertionSuccess();
  return testing::AssertionFailure() << found << " boxes told of " << file << " " << field << ":\n" << all;
}

// A number a DBF writer could not fit ("*****") where each screen reads it: the main screen
// opening on it, a mix code's Enter and "인쇄" reading a slot. Each ends in the error dialog
// naming the file and field, and the tool goes on.
TEST_P(ToolTest, ADamagedNumberWhereTheMainScreenOpensIsToldOnceAndTheScreenGoesOn) {
  Places places(session->drives);
  struct Case {
    const char* table;  ///< a settings table, or "" for the mix-design slot shown
    const char* field;
  };
  // Three settings tables and the design slot on show are damaged in turn, one field at a time.
  for (Case c : {Case{"PP", "smg1"}, Case{"RAND", "g1"}, Case{"BATCH", "bno1"}, Case{"", "CEMENT"}}) {
    SCOPED_TRACE(c.field);
    // An empty table name selects slot 1's file, so the first character decides between the two.
    fs::path file = *c.table ? places.table(variant_of(GetParam()), c.table) : *places.slot('1');
    testing_support::overflow(file, 1, c.field);
    Answerer answers;
    QPointer<forms::Form> main;
    kit.gate().run([&] { main = open_tool(kit, *session, clock, state, GetParam(), opener.get()); });
    ASSERT_TRUE(main && QTest::qWaitForWindowExposed(main));
    auto told = [&] { return told_once(answers.boxes, file.filename().string(), c.field); };
    // The damage may be met only when a grid paints the row, some time after the screen opens. The
    // wait is therefore for the message, and a further 100 ms then shows whether a second one
    // follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(told()); })) << told().message();  // once painted
    QTest::qWait(100);                                                               // and no second time
    EXPECT_TRUE(told());
    EXPECT_TRUE(main->isVisible()) << "the tool goes on";
    // The screen is closed and its deletion carried out at once, so that the next case opens a new
    // one.
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The damaged field gets a valid number again, so that the next case meets only its own
    // damage.
    store::Table::open(file)->update(1, [&](store::Row& r) {  // typed anew for the next case
      r.set_value(r.schema().find(c.field), text::Decimal(1));
    });
  }
}

TEST_P(ToolTest, AMixCodeEnteredOrPrintedFromADamagedSlotIsToldAndTheListGoesOn) {
  fs::path slot = *Places(session->drives).slot('2');
  // Each design in slot 2 is damaged, so the outcome does not depend on which row the typed code
  // finds.
  for (store::RecNo n = 1; n <= store::Table::open(slot)->count(); ++n)
    testing_support::overflow(slot, n, "CEMENT");
  InvoiceList* list = open_list(GetParam());
  Answerer answers;
  auto told = [&] { return told_once(answers.boxes, "MDESIGN2", "CEMENT"); };
  // Plant 1's list has one more column before the mix code, the slot, so its column numbers from
  // there on are one higher than plant 2's. The other tests choose their columns in the same way.
  type(list, 1, GetParam() == 1 ? 2 : 1, "2-001", Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bool(told()); })) << told().message();
  EXPECT_TRUE(list->isVisible());
  // Cleared so that told() counts the messages of "인쇄" alone; the one from the typed code would
  // otherwise make two.
  answers.boxes.clear();
  find<QPushButton>(list, "Command3")->click();  // 인쇄, with the first invoice's design in slot 2
  QTest::qWait(100);
  EXPECT_TRUE(told());
  EXPECT_TRUE(list->isVisible()) << "the list stays open";
}

TEST_P(ToolTest, AnEscTypedAheadBetweenTheRecordsWindowsLeavesTheListOpen) {
  // The QPointer shows whether the list was deleted while its own print() was still running.
  QPointer<InvoiceList> list = open_list(GetParam());
  bool typed = false;
  QTimer ahead;
  QObject::connect(&ahead, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == "browse" && !typed) {
        // The first browse is closed here and the Esc sent straight to the list, at the point
        // where one window of the run has gone and the next is still to come. `typed` limits this
        // to one time.
        w->close();
        typed = true;
        QTest::keyClick(list, Qt::Key_Escape);  // before the run opens its next window
        return;
      }
  });
  // Twenty milliseconds against the Answerer's forty, and started earlier, so that this timer is
  // the one to find the first browse.
  ahead.start(20);
  Answerer answers;  // "예" to every box, and the windows closed
  list->print();
  EXPECT_TRUE(typed);
  EXPECT_TRUE(list) << "the list was closed and deleted under the running record";
  EXPECT_EQ(std::count(answers.boxes.begin(), answers.boxes.end(), " 종료하시겠습니까?"), 0);
}

TEST_P(ToolTest, ATypedCodeFindsItsDesignOrTheOnePickedInTheBrowse) {
  const int plant = GetParam();
  InvoiceList* list = open_list(plant);
  int code_column = plant == 1 ? 2 : 1;
  Answerer answers;
  const Variant& v = variant_of(plant);
  // Only the design number is compared, since Enter may store the same code in another spelling.
  int stored = design_code(invoice(1).get(invoice::BCODE), v);
  type(list, 1, code_column, "", Qt::Key_Return);
  EXPECT_EQ(design_code(invoice(1).get(invoice::BCODE), v), stored)
      << "Enter on a stored code finds its design";
  EXPECT_TRUE(answers.browses.empty());
  // The letters are dropped, leaving slot 2 and number 002. Plant 1 finds design 2002 under it and
  // plant 2 design 2, and both are found without a browse.
  type(list, 1, code_column, "2a-0b02", Qt::Key_Return);  // the cell's mask takes digits alone
  EXPECT_EQ(invoice(1).get(invoice::BCODE), plant == 1 ? "22002" : "2-   2") << "design 2002 or 2 of slot 2";
  EXPECT_EQ(invoice(1).get(song_data::MSX), "2");
  EXPECT_EQ(invoice(1).get(invoice::BHAP), "19-210-15");
  EXPECT_TRUE(answers.browses.empty());
  // Nothing is picked in the browse; the Answerer only closes it. The design it stands on at that
  // moment is the one the invoice takes.
  type(list, 2, code_column, "0-999", Qt::Key_Return);  // slot 0 reads as 1, where 999 is missing
  ASSERT_EQ(answers.browses.size(), 1u);
  EXPECT_EQ(answers.browses[0], " >  배합재료량 직접입력   [종료=ESC키 ]  < ");
  EXPECT_EQ(invoice(2).get(invoice::BCODE), plant == 1 ? "1   1" : "1-   1")
      << "the first design in code order";
  if (plant == 2) {
    type(list, 2, 5, "0a12", Qt::Key_Tab);
    EXPECT_EQ(invoice(2).get(invoice::CNO), "012") << "a truck number of digits";
  }
}

TEST_P(ToolTest, TheMixBrowseOpensWithTheColumnWidthsItWasLastGiven) {
  const int plant = GetParam();
  InvoiceList* list = open_list(plant);
  int code_column = plant == 1 ? 2 : 1;
  Answerer answers;
  std::vector<int> g1_widths;
  answers.on_browse = [&](QWidget* browse) {
    auto* grid = browse->findChild<QTableView*>("Grid1");
    int g1 = 1 + 6;  // after the delete marks and the six key and ratio columns
    // Guards the column number worked out above: if the browse gained or lost a column, the widths
    // below would belong to another one.
    ASSERT_EQ(grid->model()->headerData(g1, Qt::Horizontal).toString(), " G1 ");
    g1_widths.push_back(grid->columnWidth(g1));
    grid->setColumnWidth(g1, 140);
  };
  // Both codes are missing from the slot, so each opens a browse. The width set in the first can
  // then be looked for in the second.
  type(list, 1, code_column, "0-999", Qt::Key_Return);
  type(list, 2, code_column, "0-998", Qt::Key_Return);
  ASSERT_EQ(g1_widths.size(), 2u);
  // Had the first browse already opened at 140, the check that follows would prove nothing.
  EXPECT_NE(g1_widths[0], 140);
  EXPECT_EQ(g1_widths[1], 140) << "the width given in the browse before";
}

TEST_P(ToolTest, ALeftTimeCellTakesTheCorrectionsOfItsBand) {
  InvoiceList* list = open_list(GetParam());
  int time_column = GetParam() == 1 ? 5 : 4;
  const char* moisture = "MOISS1";
  // Reads S1's moisture from the stored invoice and not from the grid, so it shows what leaving
  // the time cell wrote.
  auto moist = [&](store::RecNo n) {
    store::Row r = invoice(n);
    return r.number(r.schema().find(moisture));
  };
  ASSERT_EQ(moist(1), text::Decimal::from_units(400, 2)) << "a morning invoice in the first band";
  type(list, 1, time_column, "1300", Qt::Key_Return);
  EXPECT_EQ(invoice(1).get(invoice::TIME), "1300");
  EXPECT_EQ(moist(1), text::Decimal::from_units(450, 2)) << "the afternoon band";
  // 2500 is no time of day and falls in no band. The invoice then goes back from 4.50 to the 4.00
  // of PP row 1 instead of keeping the afternoon's value.
  type(list, 1, time_column, "2500", Qt::Key_Return);
  EXPECT_EQ(moist(1), text::Decimal::from_units(400, 2)) << "in no band: PP row 1's values";
}

TEST_P(ToolTest, TheSettingsFormShowsAndStoresTheWaterOptions) {
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, GetParam(), opener.get()));
  // The cursor is the session's own, the one the screens work with, so it may stand on any row
  // after a form was open. That is why top() comes before each read and write.
  store::Cursor& pp_cursor = session->ws.at(area(Area::pp));
  struct Case {
    const char* source;
    const char* mode;
    const char* shown_source;
    const char* shown_mode;  ///< none checked when empty
    const char* stored_source;
    const char* stored_mode;
  };
  // The third case holds a source that is not known and no mode. The form shows the first source
  // and no mode checked, yet closing it untouched stores W1 and W2.
  for (Case c :
       {Case{"W1", "W1/W2", "Option1", "Option1", "W1", "W1/W2"},
        Case{"QC", "W2", "Option2", "Option3", "QC", "W2"}, Case{"XX", "", "Option1", "", "W1", "W2"}}) {
    SCOPED_TRACE(c.mode);
    pp_cursor.top();
    pp_cursor.update([&](store::Row& r) {
      r[pp::WQC] = c.source;
      r[pp::W1W2] = c.mode;
    });
    auto* form = dynamic_cast<SettingsForm*>(screen->open_settings());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_FALSE(screen->input_enabled());
    EXPECT_TRUE(find<QRadioButton>(find(form, "WATER"), c.shown_source)->isChecked());
    for (const char* option : {"Option1", "Option2", "Option3"})
      EXPECT_EQ(find<QRadioButton>(find(form, "Optiongroup1"), option)->isChecked(),
                std::string(option) == c.shown_mode)
          << option;
    EXPECT_EQ(forms::rows_of(*form->grid().source()).size(), 1u) << "PP row 1 alone";
    // The form is closed without a change; what PP holds afterwards is what the form makes of the
    // values it was given.
    find<QPushButton>(form, "Command6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->input_enabled(); }));
    pp_cursor.top();
    EXPECT_EQ(pp_cursor.row().get(pp::WQC), c.stored_source);
    EXPECT_EQ(pp_cursor.row().get(pp::W1W2), c.stored_mode);
  }
  auto* form = dynamic_cast<SettingsForm*>(screen->open_settings());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
  QTest::keyClicks(QApplication::focusWidget(), "6");  // the keyboard starts in G1's field number
  // Leaving the cell with Tab stores the typed number.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  pp_cursor.top();
  EXPECT_EQ(pp_cursor.row().get(pp::mapping(Material::G1)), 6);
  EXPECT_EQ(form->grid().model()->index(0, 0).data().toString(), "6") << "the grid shows what was stored";
}

TEST_P(ToolTest, ThePanelsLogIsFetchedCleanedShownAndPrintedWithoutTheLine) {
  const int plant = GetParam();
  text::Date day = state.working_day;
  // The log is looked up by the working day's stamp in its name, so the test writes it for the day
  // the tool is set to.
  fs::path log = dir / "station/kestal/chul_sup/pdata" / ("da" + day.stamp() + ".dat");
  fs::create_directories(log.parent_path());
  std::string overlong(300, 'x');
  // The sample log has a line with eight leading digits, one with control codes and a bare LF, one
  // of 300 characters, and a last line without an end. The literal is split before "big" because
  // the b would otherwise be read as part of the \x01 escape.
  std::ofstream(log, std::ios::binary) << "12345678//batch 1\r\n\x1bW\x01\x1by\x01"
                                          "big\n"
                                       << overlong << "\nlast";
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, plant, opener.get()));
  QWidget* import = screen->open_import();
  fs::path lpt = dir / "paper/office.lpt";
  Answerer answers;
  QString status_while_shown;
  // Notes the size line while the text window is still open. After the click has returned it could
  // no longer be told whether the line was there in time.
  answers.on_text = [&] { status_while_shown = find<QLineEdit>(import, "Text3")->text(); };
  find<QRadioButton>(import, "Option2")->click();
  // The leading digits are gone, each line ends in CR LF, and the 300 characters are cut to 255.
  // Plant 1 gets the character "1" where the log has the byte 0x01, while plant 2 keeps the byte.
  std::string cleaned = "//batch 1\r\n" +
                        std::string(plant == 1 ? "\x1bW1\x1by1big"
                                               : "\x1bW\x01\x1by\x01"
                                                 "big") +
                        "\r\n" + std::string(255, 'x') + "\r\nlast\r\n";
  EXPECT_EQ(host::read_whole(lpt).value_or(""), cleaned) << "as the panels wrote it, with no line added";
  EXPECT_EQ(std::count(answers.boxes.begin(), answers.boxes.end(), "한줄 단위 확인 에라 ...."), 1);
  EXPECT_EQ(answers.boxes.back(), "인쇄하시겠습니까?");
  EXPECT_NE(answers.record_shown.find("//batch 1"), std::string::npos) << "shown before it is printed";
  // The size is right-aligned to ten places. This log has 19 + 10 + 301 + 4 = 334 bytes, so seven
  // blanks stand before the number.
  std::string size_line = fmt::format(" 총  :{:>10}바이트", fs::file_size(log));
  EXPECT_EQ(find<QLineEdit>(import, "Text3")->text().toStdString(), size_line);
  EXPECT_EQ(status_while_shown.toStdString(), size_line) << "the size stands there while the log is read";
  EXPECT_EQ(find<QLineEdit>(import, "Text4")->text().toStdString(),
            fmt::format("현재 :{:>10}바이트", fs::file_size(log)))
      << "read to its end, the last line without LF too";
}

TEST_P(ToolTest, EveryGridShowsItsColumnsAndHeadersWholeAt1020AndWidensInALargerWindow) {
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, GetParam(), opener.get()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  auto whole = [&](const char* size) {
    for (const char* name : {"Grid4", "Grid1", "Grid2", "Grid3", "Grid5"}) {
      auto* grid = find<QTableView>(screen, name);
      // A scroll bar with a maximum of 0 has nowhere to go, which means that all columns fit in
      // the view.
      EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << name << " at " << size << " shows every column";
      QHeaderView* head = grid->horizontalHeader();
      int margins = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
      for (int c = 0; c < head->count(); ++c) {
        QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
        // A column may give its heading a font of its own; where it gives none the header's font
        // is what the heading is painted in. Measuring with the wrong one could miss a cut
        // heading.
        auto font = grid->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
        QFontMetrics metrics(font.isValid() ? font.value<QFont>() : head->font());
        EXPECT_LE(metrics.horizontalAdvance(text) + margins, head->sectionSize(c))
            << name << " at " << size << ": \"" << text.toStdString() << "\" is cut";
      }
    }
  };
  sized(screen, {1020, 715});
  whole("1020 x 715");
  auto* bands = find<QTableView>(screen, "Grid4");
  int narrow = bands->columnWidth(1);
  sized(screen, {1280, 1000});
  // The grids are laid out again some time after the window has its new size, so the wider column
  // is waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return bands->columnWidth(1) > narrow; }))
      << "the room of a larger window";
  whole("1280 x 1000");
}

// Every masked cell of the tool's screens shows its whole mask in its cells' font, at 1020 and in a
// narrower window, where a grid rather scrolls than cuts a figure; a figure typed reads back whole.
TEST_P(ToolTest, EveryMaskedCellShowsItsWholeMaskAndATypedFigureWhole) {
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, GetParam(), opener.get()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  // fit_in_cell returns the text as the cell would show it, so a result equal to the input means
  // that nothing was cut.
  auto whole = [](forms::Grid& grid, int c, const QString& text) {
    QFont font = grid.column(c).bold ? QFont() : grid.font();  // a bold column's, as it is painted
    font.setBold(grid.column(c).bold);
    // The model may have columns in front of the grid's own, such as the delete marks. `c` counts
    // the grid's columns, so the width has to be looked up that much further right.
    int marks = grid.model()->columnCount() - grid.column_count();
    return forms::fit_in_cell(font, text, grid.columnWidth(c + marks)).text == text;
  };
  auto masks_whole = [&](QWidget* window, const char* where) {
    ASSERT_TRUE(window) << where;
    for (auto* grid : window->findChildren<forms::Grid*>())
      for (int c = 0; c < grid->column_count(); ++c) {
        QString laid = grid->column(c).mask;
        laid.replace('#', '9');  // the widest a digit-or-blank place shows
        if (laid.isEmpty() || !grid->column(c).visible) continue;
        EXPECT_TRUE(whole(*grid, c, laid))
            << where << ": " << grid->objectName().toStdString() << " \""
            << grid->column(c).caption.toStdString() << "\" cuts \"" << laid.toStdString() << "\"";
      }
  };
  // The narrower width is below what the main screen is laid out for. There a grid may scroll
  // sideways, but its columns must still hold their masks.
  for (QSize size : {QSize(1020, 715), QSize(760, 715)}) {
    sized(screen, size);
    masks_whole(screen, size.width() == 1020 ? "the main screen at 1020" : "the main screen, narrower");
  }
  sized(screen, {1020, 715});
  auto typed_whole = [&](const char* grid, int column, const char* figure) {
    find<forms::Grid>(screen, grid)->go(1, column);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(box);
    QTest::keyClicks(box, figure);
    // The ink of the figure spans its whole width: none of it scrolled out of the box.
    QImage shot = box->grab().toImage();
    QColor ink = box->palette().color(QPalette::Text);
    int left = shot.width(), right = -1;
    // Finds the first and last pixel column with ink, taken as brightness close to the text
    // colour; the tolerance admits softened edges, and the yellow #ffd400 is left out. With no ink
    // at all `right` stays below `left`, and the check after the loop fails.
    for (int x = 0; x < shot.width(); ++x)
      for (int y = 0; y < shot.height(); ++y)
        if (QColor c = shot.pixelColor(x, y);
            std::abs(c.value() - ink.value()) < 60 && c != QColor("#ffd400")) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    // The inked columns number right - left + 1. One more pixel is allowed, because a glyph's
    // advance is slightly wider than its ink.
    EXPECT_GE(right - left + 2, box->fontMetrics().horizontalAdvance(box->text()))
        << grid << " shows " << figure;
    QTest::keyClick(box, Qt::Key_Tab);
  };
  typed_whole("Grid4", 1, "12.50");   // plant's first band, G1's moisture, "99.99" in the narrowest
  typed_whole("Grid2", 0, "123.45");  // G1's scale step, "999.99"
  auto* steps = find<forms::Grid>(screen, "Grid2");
  // Compares the stored number as well, so a figure that looks right but was cut on its way to the
  // table is caught.
  EXPECT_EQ(session->ws.at(area(Area::rand)).table().read(1).get(rand1::step(Material::G1)),
            text::Decimal::from_text("123.45"));
  QString shown = steps->model()->data(steps->model()->index(0, 0)).toString();
  EXPECT_EQ(shown, "123.45");
  EXPECT_TRUE(whole(*steps, 0, shown)) << "the cell shows the figure whole";

  screen->open_import();
  masks_whole(top("read_day"), "the import");
  top("read_day")->close();
  screen->open_invoices();
  masks_whole(top(QString::fromUtf8(variant_of(GetParam()).invoice_list.data(),
                                    static_cast<int>(variant_of(GetParam()).invoice_list.size()))),
              "the invoice list");
}

TEST_P(ToolTest, TheSlotListShowsItsSlotAndAnAddedDesignRowStandsAsTheVariantPutsIt) {
  const int plant = GetParam();
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, plant, opener.get()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  auto* designs = find<forms::Grid>(screen, "Grid5");
  // Lists the design codes in the order of the grid's rows, so a comparison checks both which slot
  // is shown and where a new row stands.
  auto codes = [&] {
    std::vector<int> out;
    for (const auto& r : forms::rows_of(*designs->source())) out.push_back(r.get(mdesign::CODE));
    return out;
  };
  EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3, 4, 5, 1001, 1002, 1003, 1004, 1005}));
  auto* slot_list = find<QComboBox>(screen, "mda_Cbo");
  slot_list->setFocus();
  QTest::keyClick(slot_list, Qt::Key_Down);
  QTest::keyClick(slot_list, Qt::Key_Tab);
  EXPECT_EQ(codes(), (std::vector<int>{1, 2, 2001, 2002}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return designs->isAncestorOf(QApplication::focusWidget()); }))
      << "the keyboard goes to the designs";
  EXPECT_EQ(designs->current_recno(), forms::rows_of(*designs->source()).front().recno());
  EXPECT_EQ(designs->current_column(), 0) << "on the first design's code";
  // The chosen slot is written to each PP row, not only to the first.
  for (const auto& r : session->ws.at(area(Area::pp)).rows()) EXPECT_EQ(r.get(pp::SX), "2");
  slot_list->setFocus();
  slot_list->showPopup();  // chosen from the open list, by the keyboard
  ASSERT_TRUE(QTest::qWaitForWindowExposed(slot_list->view()->window()));
  QTest::keyClick(slot_list->view(), Qt::Key_Up);
  QTest::keyClick(slot_list->view(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return codes().size() == 10; })) << "slot 1's designs, as the list says";
  EXPECT_EQ(slot_list->currentText(), "1");
  for (const auto& r : session->ws.at(area(Area::pp)).rows()) EXPECT_EQ(r.get(pp::SX), "1");
  slot_list->setFocus();
  // Goes back to slot 2 by keyboard, so that the expected codes after the adding are those of the
  // short slot plus one.
  QTest::keyClick(slot_list, Qt::Key_Down);
  QTest::keyClick(slot_list, Qt::Key_Tab);

  Answerer answers;
  screen->add_design();
  ASSERT_EQ(answers.boxes, std::vector<std::string>{" 시방배합 자료를 추가하시겠습니까? "});
  std::vector<int> added =
      plant == 1 ? std::vector<int>{0, 1, 2, 2001, 2002} : std::vector<int>{1, 2, 2001, 2002, 9999};
  EXPECT_EQ(codes(), added) << "plant 1: the empty row first; plant 2: coded 9999, last";
  EXPECT_EQ(designs->current_recno(), forms::rows_of(*designs->source()).back().recno())
      << "the last row current";

  answers.boxes.clear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
  // The focus is in the cell's editor, whose parent is the grid's viewport and whose grandparent
  // is the grid itself.
  EXPECT_EQ(QApplication::focusWidget()->parentWidget()->parentWidget(), designs)
      << "the keyboard in the new row";
  // The Esc is typed in the cell's editor and still has to reach the screen, which asks whether to
  // close.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // from within a grid cell
  EXPECT_EQ(answers.boxes, std::vector<std::string>{" 종료하시겠습니까?"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull() || !screen->isVisible(); }));
  EXPECT_TRUE(opener->input_enabled());
}

TEST_P(ToolTest, AHeaderSortsTheInvoicesAndMarksItsColumn) {
  InvoiceList* list = open_list(GetParam());
  forms::Grid& grid = list->grid();
  // The three columns keep their distance on both plants: name, time and truck are 3, 5 and 6 on
  // plant 1 and 2, 4 and 5 on plant 2.
  int truck = GetParam() == 1 ? 6 : 5, name = truck - 3, time = truck - 1;
  grid.go(3, 0);
  // Calls the column's header handler directly, without a mouse click on the heading.
  grid.column(name).on_header_click();
  EXPECT_EQ(grid.current_recno(), 3u) << "규격명 keeps the invoice";
  EXPECT_EQ(grid.column(name).cell_background, QColor(255, 255, 0));
  grid.column(truck).on_header_click();
  EXPECT_FALSE(grid.column(name).cell_background) << "the column marked before turns white again";
  const auto& rows = forms::rows_of(*grid.source());
  // Compares with a strict less-than, so several invoices of the same truck may follow each other
  // in any order.
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.get(invoice::CNO) < b.get(invoice::CNO);
  }));
  EXPECT_EQ(grid.current_recno(), rows.front().recno()) << "차번호 goes to the first row";
  grid.column(time).on_header_click();
  auto earliest = std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.get(invoice::TIME) < b.get(invoice::TIME);
  });
  EXPECT_EQ(grid.current_recno(), earliest->recno()) << "시간 goes to the earliest invoice";
}

TEST_P(ToolTest, ARunStoppedOnAMissingDesignPlacesTheListOnItsInvoice) {
  const int plant = GetParam();
  InvoiceList* list = open_list(plant);
  store::Table& day_file = session->ws.at(area(Area::song_data)).table();
  // Record 3 gets a code whose design is not in the slot. The run is expected to make the loads of
  // the two earlier invoices and to stop there.
  day_file.update(3, [&](store::Row& r) { r[invoice::BCODE] = plant == 1 ? "19999" : "1-9999"; });
  std::string first = invoice(1).get(invoice::TIME), second = invoice(2).get(invoice::TIME);
  ASSERT_LT(first, second);
  // Swapping the first two times puts the table out of time order. Without this the closing check
  // on the order would pass even if the run sorted nothing. The two times must differ for it to
  // work, hence the assertion before.
  day_file.update(1, [&](store::Row& r) { r[invoice::TIME] = second; });
  day_file.update(2, [&](store::Row& r) { r[invoice::TIME] = first; });
  // The table was changed behind the grid's back, so the grid has to read its rows again.
  list->grid().refresh();
  Answerer answers;
  RunOutcome out = list->print();
  ASSERT_TRUE(out.stop);
  EXPECT_EQ(out.loads, 2u) << "the two loads before it";
  ASSERT_FALSE(answers.boxes.empty());
  EXPECT_NE(answers.boxes.back().find("9999 번 배합이 없습니다!!!"), std::string::npos)
      << answers.boxes.back();
  EXPECT_TRUE(answers.record_shown.empty()) << "a stopped record is neither shown nor printed";
  EXPECT_EQ(list->grid().current_recno(), 3u);
  EXPECT_EQ(list->grid().column(list->grid().current_column()).caption, "배합코드");
  const auto& rows = forms::rows_of(*list->grid().source());
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.get(invoice::TIME) < b.get(invoice::TIME);
  })) << "the stopped run leaves the list in time order too";
}

TEST_P(ToolTest, DownFromTheLastInvoiceAddsOneThatCountsOnceItsM3IsLeft) {
  InvoiceList* list = open_list(GetParam());
  forms::Grid& grid = list->grid();
  int m3 = GetParam() == 1 ? 4 : 3;
  QString before = list->total();
  store::RecNo last = forms::rows_of(*grid.source()).back().recno();
  grid.go(last, m3);
  // Down on the last row appends a record, which becomes the current one with the next record
  // number.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ASSERT_EQ(forms::rows_of(*grid.source()).back().recno(), last + 1);
  EXPECT_EQ(grid.current_recno(), last + 1);
  type(list, last + 1, m3, "2.5", Qt::Key_Tab);
  EXPECT_EQ(invoice(last + 1).get(invoice::LUBE), text::Decimal::from_units(250, 2));
  // The totals are compared as numbers and not as texts, so their padding does not matter. The new
  // row adds nothing before its m³ is typed and exactly 2.50 afterwards.
  EXPECT_EQ(text::Decimal::from_text(list->total().toStdString()),
            text::Decimal::from_text(before.toStdString()) + text::Decimal::from_units(250, 2));

  Answerer answers;
  QTest::mouseClick(find<QLineEdit>(list, "Text2"), Qt::LeftButton);  // the developer's note
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_TRUE(answers.boxes[0].starts_with(" 1  44\n")) << answers.boxes[0];  // number and width side by side
}

TEST_P(ToolTest, TheSlotFormAddsASlotAndListsTheMissingOnes) {
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, GetParam(), opener.get()));
  QWidget* form = open_slot_form(screen->context(), screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  Places places(session->drives);
  // The test depends on the sample plant having no slot 3; otherwise the form would have nothing
  // to add.
  ASSERT_FALSE(fs::exists(*places.slot('3')));
  Answerer answers;
  auto* add = find<QComboBox>(form, "Combo1");
  add->setFocus();
  for (int k = 0; k < 3; ++k) QTest::keyClick(add, Qt::Key_Down);
  // Choosing a number alone is not the end of the entry: the box is left with Tab before the new
  // file is looked for.
  QTest::keyClick(add, Qt::Key_Tab);
  EXPECT_TRUE(fs::exists(*places.slot('3')));
  find<QPushButton>(form, "Command1")->click();
  EXPECT_EQ(answers.boxes, (std::vector<std::string>{"3번 배합화일 추가했습니다.",
                                                     "4\n5\n6\n7\n8\n9\n번 배합자료 화일 없습니다."}));
}

TEST_P(ToolTest, TodayAsTheWorkingDateIsSetWithAWarning) {
  QPointer<MainScreen> screen =
      dynamic_cast<MainScreen*>(open_tool(kit, *session, clock, state, GetParam(), opener.get()));
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  auto* date = find<QLineEdit>(screen, "Text5");
  EXPECT_EQ(date->text().toStdString(), clock.now().date.plus_days(-1).text());
  date->setFocus();
  Answerer answers;
  // The date is typed without its dots, as an operator would enter it in the date box.
  QTest::keyClicks(date, QString::fromStdString(clock.now().date.text()).remove('.'));
  QTest::keyClick(date, Qt::Key_Tab);
  EXPECT_EQ(state.working_day, clock.now().date) << "the date is set all the same";
  EXPECT_EQ(answers.boxes, std::vector<std::string>{"금일 작업은 안됨니다. !!!\n(지난일자만 가능함)"});
}

TEST_P(ToolTest, GroupHeadsStandOverEveryCorrectionColumnOnce) {
  const ScreenVariant& v = screen_variant_of(GetParam());
  int first = v.list_shows_slot ? 7 : 6;  // after 번호, M, 배합코드, 규격명, 루베, 시간, 차번호
  struct {
    std::vector<GroupHead> heads;
    int first, end;
    std::vector<QString> captions;
  } grids[] = {
      {band_groups(v),
       0,
       static_cast<int>(band_columns(v).size()),
       {"표면수(%) 입력", "입도율 입력(%)", "골    재", "모  래", "G1속", "S1속", "회수수"}},
      {invoice_groups(v, first),
       first,
       first + static_cast<int>(invoice_correction_columns(v).size()),
       {"표면수(%) 입력", "S1속", "G1속", "회수%"}},
  };
  for (const auto& g : grids) {
    // `last` is inclusive, so the next head has to begin at last + 1, and after the final head
    // `next` must equal the end of the columns. The heads of the top row must be listed from left
    // to right for this walk; heads in lower rows are checked only against the right edge.
    int next = g.first;  // the top row covers the columns in order, without a gap or an overlap
    for (const auto& h : g.heads)
      if (h.row == 0) {
        EXPECT_EQ(h.first, next) << h.caption.toStdString();
        next = h.last + 1;
      }
    EXPECT_EQ(next, g.end);
    for (const auto& h : g.heads) EXPECT_LE(h.last, g.end - 1) << h.caption.toStdString();
    for (const QString& c : g.captions)
      EXPECT_TRUE(std::any_of(g.heads.begin(), g.heads.end(), [&](const GroupHead& h) {
        return h.caption == c;
      })) << c.toStdString();
  }
  // These captions are expected of plant 2's invoice list alone; its correction columns begin at
  // 6, as it has no slot column.
  if (GetParam() == 2) {
    auto list = invoice_groups(v, 6);
    for (const char* c : {" 모     래", "골 재", "입  도  율   입  력  (%)", "물"})
      EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const GroupHead& h) { return h.caption == c; }))
          << c;
  }
}

// Runs each ToolTest once per plant; inside a test GetParam() gives the number.
INSTANTIATE_TEST_SUITE_P(BothPlants, ToolTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace weighing

// The tests need a main of their own because a QApplication has to exist before the first widget
// is built. It is created first and takes Qt's own options out of the arguments before GoogleTest
// reads the rest.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
