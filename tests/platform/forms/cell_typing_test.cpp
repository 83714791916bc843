// What a grid cell takes, from keys and from the input method's commits alike: its mask decides,
// counting code page 949 bytes as its field does, and a cell takes no more than its field holds.
// A refused character changes nothing and raises no failure. Runs on a real X display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

#include "platform/forms/box.h"
#include "platform/forms/gate.h"
#include "platform/forms/grid.h"
#include "platform/text/failure.h"
#include "tests/support/painted.h"
#include "tests/support/temp_dir.h"

using namespace forms;

namespace {

enum Col { time_col, volume_col, name_col, slump_col, load_col, remark_col };

class CellTyping : public testing::Test {
 protected:
  testing_support::TempDir dir;
  store::Workspace ws;
  std::vector<std::string> failures;
  Gate gate{[this](const text::Failure& f, const forms::Place&) { failures.push_back(f.what()); }};
  std::unique_ptr<CursorSource> source;
  QWidget window;
  Grid* grid = nullptr;

  void SetUp() override {
    auto p = dir / "T.DBF";
    ASSERT_TRUE(store::Table::create(p, {{"F_TIME", store::Type::text, 4, 0},
                                         {"YE", store::Type::number, 7, 2},
                                         {"NAME", store::Type::text, 20, 0},
                                         {"BSLMP", store::Type::text, 2, 0},
                                         {"LUBE", store::Type::number, 4, 2},  // a plant's narrower field
                                         {"REMK", store::Type::text, 10, 0}}));
    store::Table::open(p)->append([](store::Row&) {});
    source = std::make_unique<CursorSource>(ws.open(1, p, "T"));
    grid = new Grid(gate);
    (new QVBoxLayout(&window))->addWidget(grid);
    std::vector<Column> columns;
    for (auto [field, mask] : {std::pair{"F_TIME", "9999"},
                               {"YE", "9999.99"},
                               {"NAME", "XXXXXXXX"},
                               {"BSLMP", "999"},
                               {"LUBE", "99.99"},
                               {"REMK", ""}})
      columns.push_back({.caption = field, .field = field, .mask = mask, .width = 90});
    grid->set_columns(std::move(columns));
    grid->set_source(source.get());
    reset();
    window.resize(640, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  /// The row as each case finds it.
  void reset() {
    ws.at(1).table().update(1, [](store::Row& r) {
      r.set_value(time_col, std::string("1730"));
      r.set_value(volume_col, text::Decimal::from_text("12.50"));
      r.set_value(name_col, std::string("박기사"));
      r.set_value(slump_col, std::string("15"));
      r.set_value(load_col, text::Decimal::from_text("6"));
      r.set_value(remark_col, std::string("비고"));
    });
    grid->refresh();
  }
  QWidget* focused() { return QApplication::focusWidget(); }
  store::Row row() { return ws.at(1).table().read(1); }
  std::string stored(int c) { return row().text(c); }
  /// As an input method types: the text is composed in the cell first, then committed.
  void commit(const QString& text) {
    compose(text);
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(focused(), &e);
  }
  void compose(const QString& text) {
    QInputMethodEvent e(text, {});
    QApplication::sendEvent(focused(), &e);
  }
};

TEST_F(CellTyping, HangulIsRefusedInNumberAndDigitCellsLikeALatinLetter) {
  struct Case {
    Col column;
    const char* keys;       // typed before the input method's text
    const char* committed;  // committed, or else left composing when the cell is left
    bool composing;
    const char* stored;
  } cases[] = {
      {volume_col, "30", "ㄱ", false, "30.00"},
      {volume_col, "", "한", false, "12.50"},  // nothing typed yet: the value stays
      {volume_col, "7", "ㄱ", true, "7.00"},
      {time_col, "", "한", false, "1730"},
      {time_col, "12", "ㄱ", true, "12"},
      {slump_col, "1", "ㄴ", false, "1"},
      {volume_col, "30", "ㄱ5", false, "305.00"},  // the digit a Hangul letter comes with counts
  };
  for (const auto& c : cases) {
    reset();
    grid->go(1, c.column);
    QTest::keyClicks(focused(), c.keys);
    c.composing ? compose(c.committed) : commit(c.committed);
    if (!c.composing) QTest::keyClicks(focused(), "x");  // refused by the digits' cells as well
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(stored(c.column), c.stored) << c.column << " " << c.keys << " + " << c.committed;
  }
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(CellTyping, AMaskCountsCodePageBytesAndKeepsSyllablesWhole) {
  grid->go(1, name_col);
  auto* box = qobject_cast<Box*>(focused());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text(), "박기사  ") << "eight bytes: three syllables and two blanks";
  commit("김기사");
  QTest::keyClick(focused(), Qt::Key_Backspace);  // a whole syllable
  commit("수");
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(stored(name_col), "김기수");

  struct Case {
    Col column;
    const char* committed;
    const char* stored;  // a syllable that no longer fits is refused whole
  } cases[] = {
      {name_col, "가나다라", "가나다라"},
      {name_col, "가나다라마", "가나다라"},
      {remark_col, "가나다라마", "가나다라마"},
      {remark_col, "가나다라마바", "가나다라마"},
  };
  for (const auto& c : cases) {
    reset();
    grid->go(1, c.column);
    for (QChar syllable : QString::fromUtf8(c.committed)) commit(syllable);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(stored(c.column), c.stored) << c.committed;
  }
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(CellTyping, ACellTakesNoMoreThanItsFieldHolds) {
  grid->go(1, slump_col);
  QTest::keyClicks(focused(), "123");
  EXPECT_EQ(grid->cell_text(), "12") << "the third digit is refused, not cut off unseen";
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(stored(slump_col), "12");
  grid->go(1, load_col);  // four bytes with two places: one whole place
  QTest::keyClicks(focused(), "12.5");
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(row().number(load_col), text::Decimal::from_text("1.5"));
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(CellTyping, AFocusedEmptyMaskedBoxShowsItsBlanksAndItsCursorNotASelectedBlock) {
  int flash = QGuiApplication::styleHints()->cursorFlashTime();
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // the cursor stands drawn, not blinking
  auto* code = new Box(&window);                         // a form's box, as the free ticket's site code
  code->set_format("9-999", false, 5);
  code->set_value("");
  window.layout()->addWidget(code);
  QTest::qWait(50);
  ws.at(1).table().update(1, [](store::Row& r) {
    r.set_value(time_col, std::string());
    r.set_value(name_col, std::string());
  });
  grid->refresh();
  struct Case {
    const char* what;
    std::function<void()> enter;
    const char* shown;  // the blanks and literals of the mask, the cursor at the first place
    int place;
  } cases[] = {
      {"a digits cell entered by the code", [&] { grid->go(1, time_col); }, "    ", 0},
      {"a letters cell entered by Tab",
       [&] {
         grid->go(1, volume_col);
         QTest::keyClick(focused(), Qt::Key_Tab);
       },
       "        ", 0},
      {"a box with a literal, by the keyboard", [&] { code->setFocus(Qt::TabFocusReason); }, " -   ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.enter();
    auto* box = qobject_cast<Box*>(focused());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), c.shown);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), c.place);
    testing_support::Painted now = testing_support::painted(box);
    EXPECT_EQ(now.selected, 0) << "no block of selection colour";
    EXPECT_TRUE(now.cursor) << "the cursor is drawn";
  }
  QTest::keyClicks(focused(), "1024");
  EXPECT_EQ(code->text(), "1-024") << "typing still fills the places from the first";

  grid->go(1, volume_col);  // a value is still selected whole, for typing to replace it
  auto* box = qobject_cast<Box*>(focused());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->selectedText(), box->text());
  EXPECT_GT(testing_support::painted(box).selected, 0);
  QGuiApplication::styleHints()->setCursorFlashTime(flash);
  EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
