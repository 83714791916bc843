// The station's main form over a sample plant, in this process: what other forms set shows on
// its own switches.
#include "station/screens/dispo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/rules/session.h"
#include "common/screens/program.h"
#include "platform/forms/kit.h"
#include "tests/support/message_box.h"
#include "tests/support/run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(DispoForm, PreviewChosenOnTheReportFormShowsOnTheTicketPrintSwitch) {
  testing_support::TempDir dir;
  ASSERT_EQ(testing_support::run({KESTAL_BIN "/mkplant", dir.path().string(), "--sample"}).status, 0);
  fs::path work = dir / "station/kestal/DISPO", was = fs::current_path();
  fs::current_path(work);
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  common::Session session(model::Role::station, work);
  session.config = model::read_config(work, model::Role::station).config;
  auto window = std::make_unique<common::MainWindow>();
  auto* dispo = new station::DispoForm(kit, session, *window);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto* tickets = dispo->findChild<QGroupBox*>("Optiongroup3");
  auto option = [&](const char* caption) {
    for (auto* r : tickets->findChildren<QRadioButton*>())
      if (r->text() == caption) return r;
    return static_cast<QRadioButton*>(nullptr);
  };
  ASSERT_TRUE(option("인쇄 함")->isChecked());

  QTest::mouseClick(dispo->findChild<QPushButton*>("Command10"), Qt::LeftButton);  // "일보인쇄"
  QWidget* reports = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "rview" && w->isVisible()) reports = w;
    return reports != nullptr;
  }));
  auto* preview_switch = reports->findChild<QPushButton*>("Approvals");
  for (bool preview : {true, false}) {
    testing_support::answer_next_box(nullptr, preview);  // "미리보기로 설정하시겠습니가?"
    emit preview_switch->customContextMenuRequested({5, 5});
    EXPECT_EQ(session.issue.print, !preview);
    EXPECT_TRUE(option(preview ? "인쇄안함" : "인쇄 함")->isChecked())
        << "the station's switch shows whether its tickets print";
  }
  std::vector<QPointer<QWidget>> left;  // the windows it opened, once their owners have gone
  for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
  window.reset();
  for (const auto& w : left) delete w.data();
  fs::current_path(was);
}

}  // namespace
