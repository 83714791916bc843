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

#include "common/model/etc.h"
#include "common/rules/session.h"
#include "platform/forms/form.h"
#include "platform/store/table.h"
#include "tests/support/temp_dir.h"

namespace {

/// A program's working folder with its site.ini, and the application its cycles run in.
class ProgramCycle : public testing::Test {
 protected:
  int argc = 1;
  char name[13] = "program_test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
  testing_support::TempDir dir;
  void SetUp() override { std::ofstream(dir / "site.ini") << "[drives]\nC=.\n"; }
};

TEST_F(ProgramCycle, AMaintenanceChoiceRunsTheFileStepAndStartsAFreshCycle) {
  std::ofstream(dir / "config.chu") << std::string(50, ' ');
  std::filesystem::create_directory(dir / "MADBF");
  ASSERT_TRUE(store::Table::create(dir / "MADBF/etc.dbf", etc::fields()));
  ASSERT_TRUE(store::Table::create(dir / "T.DBF", {{"A", store::Type::text, 4}}));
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
        s.ws.open(62, dir / "T.DBF", "T", store::Mode::exclusive);
        s.issue.print = false;  // as the report form's preview question leaves it
        s.pick.look_code = cycles.size() == 1 ? "DBF" : "";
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
  QTimer poll;  // "예" to every box, noting what it said
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        boxes.push_back({box->text(), box->icon()});
        box->defaultButton()->click();
      }
  });
  poll.start(20);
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
  EXPECT_EQ(share, "H:kestal\\");
  ASSERT_EQ(boxes.size(), 1u) << "the record was read: only the settings are reported";
  EXPECT_TRUE(boxes[0].text.contains("etc.dbf")) << boxes[0].text.toStdString();
  EXPECT_EQ(boxes[0].icon, QMessageBox::Question) << "the office's error dialog asks with a question mark";
}

TEST(MainWindow, KeepsWithinAScreenNoLargerThanItself) {
  testing_support::TempDir dir;
  std::ofstream(dir / "screen.json")
      << R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1020, "height": 715}]})";
  const char* was = std::getenv("QT_QPA_PLATFORM");
  std::string before = was ? was : "offscreen";
  std::string platform = "offscreen:configfile=" + (dir / "screen.json").string();
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  int argc = 1;
  char name[13] = "program_test";
  char* argv[2] = {name, nullptr};
  QApplication app(argc, argv);
  setenv("QT_QPA_PLATFORM", before.c_str(), 1);  // for the tests after this one
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1020, 715));
  common::MainWindow window;
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << window.frameGeometry().width() << " x " << window.frameGeometry().height();
}

}  // namespace
