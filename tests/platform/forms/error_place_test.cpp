// The error dialog names where a failure arose as the operator knows it: the screen, and the
// button, cell or key the operator used, or what the program was doing of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/forms/place_words.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

namespace {

// Every case ends in this throw, whether it is reached through the gate's run or post or through a
// column's callback, so the cases differ only in the place reported.
void fail() { throw text::Failure(text::Fault::file_missing, "화일이 없습니다"); }

/// The dialog's "발 생  라 인:" line.
std::string place_line(const std::string& dialog) {
  // A text without the label comes back whole, so a failed comparison prints what the dialog did
  // say. If no newline follows the label, the huge count makes substr stop at the end of the text.
  auto at = dialog.find("발 생  라 인: ");
  if (at == std::string::npos) return "(no place line) " + dialog;
  return dialog.substr(at, dialog.find('\n', at) - at);
}

TEST(ErrorDialog, NamesTheScreenAndWhatTheOperatorDidInPlainWords) {
  testing_support::TempDir dir;
  auto path = dir / "DA261229.DBF";
  ASSERT_TRUE(store::Table::create(path, {{"BCODE", store::Type::text, 6, 0}}));
  // One blank record gives the grid a row to enter and double-click.
  store::Table::open(path)->append([](store::Row&) {});
  store::Workspace ws;
  forms::CursorSource source(ws.open(54, path, "SONG_DATA"));

  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  forms::Form form(kit, "SUP_SONG");
  // The expected places begin with this title, not with the SUP_SONG passed to the form.
  form.setWindowTitle("송장입력(1)");
  auto* print = new QPushButton("인쇄", &form);
  QObject::connect(print, &QPushButton::clicked, [&] { kit.gate().run(fail); });
  auto* grid = new forms::Grid(kit.gate(), &form);
  forms::Column code{.caption = "배합코드", .field = "BCODE", .width = 80};
  // fail() throws before the comma reaches true, which is there to give both branches a bool; any
  // other key returns false.
  code.on_key = [](forms::Key k) { return k == forms::Key::enter ? (fail(), true) : false; };
  code.on_double_click = fail;
  grid->set_columns({code});
  grid->set_source(&source);
  grid->setGeometry(0, 40, 200, 100);
  form.resize(300, 200);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // visualRect answers in viewport coordinates, so the double click below is sent to the viewport,
  // not to the grid.
  QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();

  struct Case {
    const char* place;
    std::function<void()> act;
  } cases[] = {
      {"송장입력(1): 「배합코드」 칸에서 Enter",
       [&] {
         // The same cell is 1, 0 to go and 0, 0 to the model.
         grid->go(1, 0);
         QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Return);
       }},
      {"송장입력(1): 「인쇄」 단추 누름", [&] { QTest::mouseClick(print, Qt::LeftButton); }},
      {"송장입력(1): 「배합코드」 칸 두 번 누름",
       [&] { QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell); }},
      {"송장입력(1): 30초마다 현황 새로 읽기",
       [&] {
         // Started from the event loop, the failure has no click or key behind it, so post is
         // handed its place in words. The qWait below runs the loop so that the timer can fire.
         QTimer::singleShot(0, [&] {
           kit.gate().post(fail, {forms::screen_of(&form), "30초마다 현황 새로 읽기"});
         });
         QTest::qWait(50);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    std::string dialog;
    // Arranged before the act, since the box may open while the act is still running. The string
    // starts empty for each case, and the wait below takes text in it as the sign that a box came
    // up.
    testing_support::answer_next_box(&dialog);
    c.act();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.empty(); }));
    EXPECT_EQ(place_line(dialog), std::string("발 생  라 인: ") + c.place);
    EXPECT_EQ(dialog.find("::"), std::string::npos) << "no program text: " << dialog;
  }
}

}  // namespace
