// The maintenance functions without the file dialog: which editor a file's extension picks, the
// editor form's two ways out, a table another program holds refused and left whole, and the
// ticket layouts' copy steps as the questions are answered.
#include "common/screens/maintenance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "common/model/carno.h"
#include "common/rules/session.h"
#include "common/screens/layout_maintenance.h"
#include "common/screens/quiet_main_form.h"
#include "platform/forms/kit.h"
#include "platform/text/failure.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

// Runs the maintenance functions on files in a temporary directory and compares what they leave
// behind, often byte by byte through bytes_of. Windows and message boxes that would wait for a
// person are closed or answered by timers, which have to be running before the function under test
// is called. The fixture gives each test its own directory, kit and station session.
std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MaintenanceTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<Session> session;
  void SetUp() override {
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before the session is created on the same directory.
    std::ofstream(dir / "site.ini") << "[drives]\nC=.\n";
    session = std::make_unique<Session>(model::Role::station, dir.path());
  }
};

TEST_F(MaintenanceTest, TheExtensionAfterTheNamesLastPointInAnyCasePicksTheEditor) {
  // A point in a directory name does not count: old.v2/CARNO.Dbf is a table. Only the last
  // extension does, so CARNO.DBF.bak is none of the known kinds, and neither is README, which has
  // no point.
  struct Case {
    const char* file;
    Editor editor;
  } cases[] = {
      {"MADBF/CARNO.DBF", Editor::table},
      {"madbf/carno.dbf", Editor::table},
      {"old.v2/CARNO.Dbf", Editor::table},
      {"print.bak/SONG10.layout", Editor::layout},
      {"print/SONG10.LAYOUT", Editor::layout},
      {"screens/dispo_form.cpp", Editor::text},
      {"notes.TXT", Editor::text},
      {"form.h", Editor::text},
      {"print/ticket.inc", Editor::other},
      {"config.chu", Editor::other},
      {"README", Editor::other},
      {"CARNO.DBF.bak", Editor::other},
  };
  for (const auto& c : cases) EXPECT_EQ(editor_for(c.file), c.editor) << c.file;
}

TEST_F(MaintenanceTest, TheEditorFormLeavesOnlyByItsButtonWithAKindOrWithout) {
  common::QuietMainForm main(kit, "dispo");
  // Here -1 stands for leaving without choosing a kind. The others count from 0 while the option
  // buttons count from 1, so kind 4 presses Option5.
  for (int kind : {-1, kind_tables, 4}) {
    SCOPED_TRACE(kind);
    session->pick.look_code = "1204";  // a picker's code left behind
    QPointer<forms::Form> form = open_maintenance_editor(kit, *session, main);
    EXPECT_EQ(form->windowTitle(), "Program Edit.");
    EXPECT_FALSE(main.form().input_enabled());
    // Closing the window is refused and the form stays visible; only the button pressed further
    // down ends it.
    form->close();
    EXPECT_TRUE(form->isVisible()) << "its close box does nothing";
    if (kind >= 0) form->findChild<QToolButton*>(QString("Option%1").arg(kind + 1))->click();
    form->findChild<QPushButton*>("Command1")->click();
    QApplication::processEvents();
    // Either result is accepted, since the form may be hidden but not yet destroyed at this point.
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_TRUE(main.form().input_enabled());
    // The code left by a picker must not survive: it becomes empty without a kind, "DBF" for
    // tables and "*" for kind 4.
    EXPECT_EQ(session->pick.look_code, kind < 0 ? "" : kind == kind_tables ? "DBF" : "*");
    // The kind ended an event loop that is not running here; an event loop run now takes that
    // end, as the program's own loop does.
    QTimer::singleShot(0, [] { QApplication::exit(0); });
    QApplication::exec();
  }
}

TEST_F(MaintenanceTest, ATableAnotherProgramHoldsIsRefusedAndLeftWhole) {
  fs::path table = dir / "CARNO.DBF";
  ASSERT_TRUE(store::Table::create(table, {{"CNO", store::Type::text, 4}}));
  // The table opened here is a temporary and is closed at the end of the statement, so the bytes
  // read next are the finished file and no handle of this line causes the refusal.
  store::Table::open(table)->append([](store::Row& r) { r[store::Field<std::string>{"CNO"}] = "1204"; });
  std::string before = bytes_of(table);
  // Has to stay alive until the end of the test: it is what keeps the file in use. The request is
  // refused although it asks for shared mode.
  auto other = store::Table::open(table);  // the other program has it open
  bool done = false;
  try {
    edit_table(kit, *session, nullptr, table, store::Mode::shared, [&] { done = true; });
    ADD_FAILURE() << "opened";
  } catch (const text::Failure& f) {
    EXPECT_EQ(f.fault(), text::Fault::file_in_use);
  }
  // The failed attempt leaves the editing area closed, so a later edit can use it.
  EXPECT_FALSE(session->ws.is_open(static_cast<int>(model::Area::editing)));
  EXPECT_EQ(bytes_of(table), before);
}

TEST_F(MaintenanceTest, AMasterTablesStructuralIndexFollowsItsMaintenance) {
  fs::path table = dir / "CARNO.DBF";
  ASSERT_TRUE(store::Table::create(table, carno::fields()));
  // Entered against the order of the key: 5678 is record 1 and 1204 is record 2, so an index that
  // merely followed the records would be noticed.
  for (const char* cno : {"5678", "1204"})
    store::Table::open(table)->append([&](store::Row& r) { r[carno::CNO] = std::string(cno); });
  // Started before edit_table and repeated every 20 ms, so it closes the structure editor and then
  // the table window whenever each one appears.
  QTimer closer;  // the maintainer closes the structure editor, then the table window
  QObject::connect(&closer, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && (w->objectName() == "modistru" || w->objectName() == "browse")) w->close();
  });
  closer.start(20);
  bool done = false;
  // Completion is reported through the callback, possibly after the call has returned, so events
  // are processed until it comes. Only then is the index read.
  edit_table(kit, *session, nullptr, table, store::Mode::shared, [&] { done = true; });
  while (!done) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  auto listed =
      testing_support::run({"/usr/bin/index_dump", "--type=char", (dir / "CARNO.CDX").string(), "T_CODE"});
  EXPECT_EQ(listed.out, "1204 2\n5678 1\n");
}

/// Answers each message box with the next answer ("yes", "no", "cancel") and closes each layout
/// editor as it opens, noting the boxes' titles and the layouts opened.
struct Driver {
  std::vector<std::string> answers;
  std::vector<std::string> seen;
  QTimer timer;
  Driver() {
    QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
    timer.start(20);
  }
  // Does at most one thing per tick and returns at once, because clicking or closing can destroy
  // windows that are still in the list being walked.
  void look() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // The title is noted before the click, so the record follows the order in which the boxes
        // appeared.
        seen.push_back(box->windowTitle().toStdString());
        // Once the script is used up the answer is no, so an unexpected question is declined and
        // still shows up in the list of titles.
        std::string answer = answers.empty() ? "no" : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        // Buttons are found by object name, so the script does not depend on the wording shown on
        // them.
        for (auto* b : box->buttons())
          if (b->objectName().toStdString() == answer) return b->click();
      } else if (w->objectName() == "report_designer") {
        seen.push_back(w->windowTitle().toStdString());
        w->close();
        return;
      }
    }
  }
};

TEST_F(MaintenanceTest, TheTicketLayoutsCopyStepsCopyOnYesSkipOnCancelAndStopAtOneFirm) {
  // Each layout contains its own name, so the files differ and a copy can be recognised by its
  // bytes.
  fs::create_directory(dir / "print");
  for (const char* name : {"SONG30", "SONG31", "SONG10", "SONG20"})
    std::ofstream(dir / "print" / (std::string(name) + ".layout"))
        << "# " << name << "\nband detail height=20\ntext x=0 y=0 w=20 h=5 \"" << name << "\"\n";
  std::string song20 = bytes_of(dir / "print/SONG20.layout");
  session->config.company = 0;
  Driver driver;
  // The first yes accepts the warning, the second copies SONG30 to SONG10, and the cancel skips
  // the copy to SONG20. A layout editor opens after each yes but not after the cancel, which gives
  // five titles.
  driver.answers = {"yes", "yes", "cancel"};
  maintain_ticket_layouts(kit, *session, nullptr);
  EXPECT_EQ(driver.seen, (std::vector<std::string>{
                             "송장 내용 수정", "보고서 양식 - SONG30.layout", "인쇄 위치 수정(30->10 COPY)",
                             "보고서 양식 - SONG10.layout", "인쇄 위치 수정(30->20 COPY)"}));
  // SONG10 now has the content of SONG30, while SONG20 is as it was before the run.
  EXPECT_EQ(bytes_of(dir / "print/SONG10.layout"), bytes_of(dir / "print/SONG30.layout"));
  EXPECT_EQ(bytes_of(dir / "print/SONG20.layout"), song20);

  // Stopped so that the first driver does not answer the boxes meant for the second one.
  driver.timer.stop();
  Driver refused;
  refused.answers = {"no"};
  maintain_ticket_layouts(kit, *session, nullptr);
  EXPECT_EQ(refused.seen, std::vector<std::string>{"송장 내용 수정"}) << "a No to the warning ends it";
}

}  // namespace
