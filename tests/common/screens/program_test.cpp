// The start-up cycle: a maintenance choice ends the cycle with every table closed and the marker
// gone, runs the file step, and starts a new cycle with its start values; any other end quits.
#include "common/screens/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "common/model/etc.h"
#include "common/rules/session.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/support/temp_dir.h"

namespace {

/// A program's working folder with its site.ini, and the application its cycles run in.
class ProgramCycle : public testing::Test {
 protected:
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so both are
  // members declared ahead of it. The name is a writable array of 12 characters and the closing
  // null.
  int argc = 1;
  char name[13] = "program_test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
  testing_support::TempDir dir;
  // A timer needs the application, so it is declared after it and destroyed before it.
  QTimer poll;
  void SetUp() override { std::ofstream(dir / "site.ini") << "[drives]\nC=.\n"; }
  /// "예" to every box that shows, after `note` has seen it.
  void answer_boxes(std::function<void(const QMessageBox&)> note) {
    // The callback holds its own copy of `note`, since it goes on firing after answer_boxes has
    // returned.
    QObject::connect(&poll, &QTimer::timeout, [note] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          note(*box);
          box->defaultButton()->click();
        }
    });
    // run_program does not return until its cycles end, so the boxes have to be answered from
    // inside its event loop; the timer looks for them every 20 ms.
    poll.start(20);
  }
};

// The first cycle leaves "DBF" in look_code and so asks for the file step; the second leaves it
// empty and the program ends. Two cycles and one step are expected.
TEST_F(ProgramCycle, AMaintenanceChoiceRunsTheFileStepAndStartsAFreshCycle) {
  std::ofstream(dir / "config.chu") << std::string(50, ' ');
  std::filesystem::create_directory(dir / "MADBF");
  // The settings file is in place here; the office test below leaves it out and gets a box for it.
  ASSERT_TRUE(store::Table::create(dir / "MADBF/etc.dbf", etc::fields()));
  ASSERT_TRUE(store::Table::create(dir / "T.DBF", {{"A", store::Type::text, 4}}));
  // What a cycle finds when its main form is made, noted before that form changes anything.
  struct Seen {
    bool print;
    std::string look_code;
    bool marker;
  };
  std::vector<Seen> cycles;
  int steps = 0;
  common::ProgramSpec spec{
      .role = model::Role::station,
      .program = "dispo",
      .running_caption = "test",
      .marker = "CHUL.$$$",
      .main_form = [&](forms::Kit& kit, common::Session& s, common::MainWindow&) -> forms::Form* {
        cycles.push_back({s.issue.print, s.pick.look_code, std::filesystem::exists(dir / "CHUL.$$$")});
        // Left open on purpose: the file step opens the same table exclusively, which shows
        // whether ending the cycle released it.
        s.ws.open(62, dir / "T.DBF", "T", store::Mode::exclusive);
        s.issue.print = false;  // as the report form's preview question leaves it
        // The current cycle has already been added to `cycles`, so a size of 1 means the first
        // one.
        s.pick.look_code = cycles.size() == 1 ? "DBF" : "";
        // The event loop is not running yet and exit() would have no effect now; the zero timer
        // calls it as soon as the loop starts.
        QTimer::singleShot(0, [] { QApplication::exit(0); });
        return new forms::Form(kit, "dispo");
      },
      .maintenance_step =
          [&](forms::Kit&, common::Session& s) {
            ++steps;
            EXPECT_EQ(s.pick.look_code, "DBF");
            EXPECT_FALSE(s.ws.is_open(62));
            EXPECT_FALSE(std::filesystem::exists(dir / "CHUL.$$$"));
            store::Table::open(dir / "T.DBF", store::Mode::exclusive);  // nothing holds it any more
          },
  };
  EXPECT_EQ(common::run_program(app, spec, dir.path()), 0);
  ASSERT_EQ(cycles.size(), 2u);
  EXPECT_EQ(steps, 1);
  for (const auto& c : cycles) {
    // The first cycle switched printing off and left "DBF" behind, so these values in the second
    // entry show that its session started anew.
    EXPECT_TRUE(c.print) << "printing is on at every start";
    EXPECT_EQ(c.look_code, "");
    EXPECT_TRUE(c.marker);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "CHUL.$$$"));
}

TEST_F(ProgramCycle, TheOfficeReportsSettingsItCannotReadAndGoesOnWithItsRecord) {
  // Share drive H at position 37, the folder prefix "kestal" from position 40; no MADBF\etc.dbf.
  std::ofstream(dir / "config.lis") << std::string(31, ' ') + "KUVO H  kestal" + std::string(15, ' ');
  struct Box {
    QString text;
    QMessageBox::Icon icon;
  };
  std::vector<Box> boxes;
  // Text and icon are copied out, because the box is gone by the time they are checked.
  answer_boxes([&](const QMessageBox& box) { boxes.push_back({box.text(), box.icon()}); });
  std::string share;
  common::ProgramSpec spec{
      .role = model::Role::office,
      .program = "rkuvo",
      .running_caption = "test",
      .main_form = [&](forms::Kit& kit, common::Session& s, common::MainWindow&) -> forms::Form* {
        share = s.config.sha_d + s.config.def_dir;
        QTimer::singleShot(0, [] { QApplication::exit(0); });
        return new forms::Form(kit, "kuvo");
      },
  };
  EXPECT_EQ(common::run_program(app, spec, dir.path()), 0);
  // The record holds a bare "H" and "kestal"; the colon and the closing backslash are added when
  // it is read.
  EXPECT_EQ(share, "H:kestal\\");
  ASSERT_EQ(boxes.size(), 1u) << "the record was read: only the settings are reported";
  EXPECT_TRUE(boxes[0].text.contains("etc.dbf")) << boxes[0].text.toStdString();
  EXPECT_EQ(boxes[0].icon, QMessageBox::Question) << "the office's error dialog asks with a question mark";
}

TEST_F(ProgramCycle, TheErrorDialogAndTheBoxesNameAFileAsThePlantDoes) {
  // Replaces the site.ini from SetUp, adding the network folder under which the share is looked
  // up.
  std::ofstream(dir / "site.ini") << "[drives]\nC=.\n[network]\nroot=network\n";
  // With G mapped to folder C of share 출하, G:\kestal\dispo stands for network/출하/C/kestal/DISPO in
  // the test folder.
  std::filesystem::create_directories(dir / "network/출하/C/kestal/DISPO/YEDBF");
  std::ofstream(dir / "network/출하/C/kestal/DISPO/YEDBF/YEJUNG.DBF") << "no table";
  testing_support::TempDir elsewhere;  // under no drive of this PC
  std::ofstream(elsewhere / "LOOSE.DBF") << "no table";
  std::vector<std::string> told;
  answer_boxes([&](const QMessageBox& box) { told.push_back(box.text().toStdString()); });
  std::filesystem::path loose = elsewhere / "LOOSE.DBF";
  common::ProgramSpec spec{
      .role = model::Role::office,
      .program = "rkuvo",
      .running_caption = "test",
      .main_form = [&](forms::Kit& kit, common::Session& s, common::MainWindow&) -> forms::Form* {
        s.drives.map_share('G', "출하", "C");
        // The gate turns the failed open into an error dialog and returns, so the second failure
        // and the plain box below still get their turn.
        kit.gate().run([&] {
          // The path is given in lower case, while the dialog is expected to show the folders and
          // the file as they are spelled on disk.
          s.ws.open(62, s.drives.host("G:\\kestal\\dispo\\yedbf\\yejung.dbf"), "Y", store::Mode::shared);
        });
        kit.gate().run([&] { s.ws.open(63, loose, "L", store::Mode::shared); });
        // The text is built with this PC's own path, so the G: name expected in the box shows that
        // tell() translates it too.
        kit.op().tell("읽지 못함: " + s.drives.host("G:\\kestal\\dispo\\yedbf\\yejung.dbf").string(),
                      "자료 확인", host::Icon::exclamation);
        QTimer::singleShot(0, [] { QApplication::exit(0); });
        return new forms::Form(kit, "kuvo");
      },
  };
  EXPECT_EQ(common::run_program(app, spec, dir.path()), 0);
  // Start-up may show other boxes, such as the one about etc.dbf. The search for ".DBF" is
  // case-sensitive, so that one drops out and the three raised by the form remain.
  told.erase(std::remove_if(told.begin(), told.end(),
                            [](const std::string& t) { return t.find(".DBF") == std::string::npos; }),
             told.end());
  ASSERT_EQ(told.size(), 3u);
  EXPECT_NE(told[0].find("G:\\kestal\\DISPO\\YEDBF\\YEJUNG.DBF"), std::string::npos) << told[0];
  EXPECT_EQ(told[0].find(dir.path().string()), std::string::npos) << "no path of this PC: " << told[0];
  EXPECT_NE(told[1].find(loose.string()), std::string::npos) << "a file under no drive keeps its path";
  EXPECT_EQ(told[2], "읽지 못함: G:\\kestal\\DISPO\\YEDBF\\YEJUNG.DBF") << "a box that tells a failure too";
}

// Does not use the fixture, whose application would already exist: Qt reads QT_QPA_PLATFORM while
// QApplication is being built, so the variable has to be set before that.
TEST(MainWindow, KeepsWithinAScreenNoLargerThanItself) {
  testing_support::TempDir dir;
  std::ofstream(dir / "screen.json")
      << R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1020, "height": 715}]})";
  const char* was = std::getenv("QT_QPA_PLATFORM");
  // Copied at once, because setenv may invalidate the pointer that getenv returned. If the
  // variable was not set, "offscreen" is put in its place afterwards.
  std::string before = was ? was : "offscreen";
  std::string platform = "offscreen:configfile=" + (dir / "screen.json").string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  int argc = 1;
  char name[13] = "program_test";
  char* argv[2] = {name, nullptr};
  QApplication app(argc, argv);
  setenv("QT_QPA_PLATFORM", before.c_str(), 1);  // for the tests after this one
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Makes sure the configured screen is in use; on a larger one the check below would prove
  // nothing.
  ASSERT_EQ(screen.size(), QSize(1020, 715));
  common::MainWindow window;
  window.show();
  QApplication::processEvents();
  // frameGeometry includes the window's frame, so title bar and borders must fit as well as the
  // contents.
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << window.frameGeometry().width() << " x " << window.frameGeometry().height();
}

}  // namespace
