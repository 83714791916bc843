// The structure editor: what the typed lines make of a table's fields, and a change that would
// cut data asked first, "아니오" leaving the table as it was and "예" keeping every row.
#include "platform/forms/structure_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace forms;
using store::Field;
using store::Type;

namespace {

// Each line holds five typed texts, read here as name, type letter, width, decimals and the old
// field its data comes from. An empty fifth text, as KM has, gives a `from` of nullopt. A small
// "c" is taken as text.
TEST(StructureLines, GiveTheNewFieldsOrSayWhichLineIsWrong) {
  auto fields =
      structure_of({{"CNO", "c", "6", "", "CNO"}, {"KM", "N", "6", "1", ""}, {"DAY", "D", "3", "2", "D"}});
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].spec.type, Type::text);
  EXPECT_EQ(fields[0].from, "CNO");
  EXPECT_EQ(fields[1].from, std::nullopt);
  EXPECT_EQ(fields[1].spec.decimals, 1);
  EXPECT_EQ(fields[2].spec.length, 8) << "a date takes its own width";
  // `says` is a piece of the message each wrong entry must bring. The line number counts from 1,
  // and "cno" after "CNO" is a duplicate because case is ignored. The Korean name has seven
  // syllables of two bytes each in code page 949, so 14 bytes against the 10 allowed.
  struct Case {
    std::vector<FieldLine> lines;
    const char* says;
  } wrong[] = {
      {{{"", "C", "4", "", ""}}, "1행"},
      {{{"CNO", "C", "4", "", ""}, {"cno", "C", "4", "", ""}}, "2행"},
      {{{"거래처이름이다", "C", "4", "", ""}}, "10바이트"},
      {{{"A", "X", "4", "", ""}}, "형식"},
      {{{"A", "C", "300", "", ""}}, "254"},
      {{{"A", "N", "4", "3", ""}}, "소수"},
      {{{"A", "N", "many", "", ""}}, "숫자"},
      {{}, "하나는"},
  };
  for (const auto& c : wrong) {
    SCOPED_TRACE(c.says);
    try {
      structure_of(c.lines);
      ADD_FAILURE();
    } catch (const text::Failure& f) {
      EXPECT_THAT(f.what(), testing::HasSubstr(c.says));
    }
  }
}

class StructureEditorTest : public testing::Test {
 protected:
  // Declared before `path`, which is built from it; members are initialised in this order.
  testing_support::TempDir dir;
  std::filesystem::path path = dir / "CARNO.DBF";
  Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  void SetUp() override {
    // In bytes, 박철수 takes 6 and 남궁민수 takes 8. A width of 6 therefore cuts one row of the two, and
    // 10 or 24 cuts none.
    ASSERT_TRUE(store::Table::create(path, {{"CNO", Type::text, 4}, {"NAME", Type::text, 10}}));
    auto t = store::Table::open(path);
    for (const char* name : {"박철수", "남궁민수"})
      t->append([&](store::Row& r) { r[Field<std::string>{"NAME"}] = std::string(name); });
  }
  /// Types `width` as NAME's width and presses "확인", answering the question with `yes`.
  std::string save_with_width(const char* width, bool yes) {
    // Held exclusively while the form works and released on return, so that a test can open the
    // table again.
    auto held = store::Table::open(path, store::Mode::exclusive);
    bool closed = false;
    Form* form = open_structure_editor(kit, nullptr, *held, [&] { closed = true; });
    auto* grid = form->findChild<QTableWidget*>("Grid1");
    grid->item(1, 2)->setText(width);
    std::string asked;
    // Set up before the click, because the question opens while the click is still being handled.
    testing_support::answer_next_box(&asked, yes);
    form->findChild<QPushButton*>("Command3")->click();
    // A form that has reported its closing is left alone, as the pointer may no longer be good.
    if (!closed) form->close();
    QApplication::processEvents();
    return asked;
  }
};

TEST_F(StructureEditorTest, ACutIsAskedFirstAndNoLeavesTheTableAsItWas) {
  std::string asked = save_with_width("6", false);
  EXPECT_THAT(asked, testing::HasSubstr("NAME: 1건"));
  auto t = store::Table::open(path);
  EXPECT_EQ(t->schema()->fields()[1].length, 10);
  EXPECT_EQ(t->read(2).get(Field<std::string>{"NAME"}), "남궁민수");
}

TEST_F(StructureEditorTest, YesRebuildsWithEveryRowAndAWideningAsksNothing) {
  save_with_width("6", true);
  auto t = store::Table::open(path);
  EXPECT_EQ(t->count(), 2u);
  EXPECT_EQ(t->read(1).get(Field<std::string>{"NAME"}), "박철수");
  EXPECT_EQ(t->read(2).get(Field<std::string>{"NAME"}), "남궁민");
  // Lets go of the table before save_with_width opens it exclusively.
  t.reset();
  std::string asked = save_with_width("24", true);
  EXPECT_EQ(asked, "") << "nothing to lose, nothing asked";
  EXPECT_EQ(store::Table::open(path)->schema()->fields()[1].length, 24);
}

TEST_F(StructureEditorTest, AWidthStillBeingTypedIsSaved) {
  auto held = store::Table::open(path, store::Mode::exclusive);
  Form* form = open_structure_editor(kit, nullptr, *held, [] {});
  auto* grid = form->findChild<QTableWidget*>("Grid1");
  grid->setCurrentCell(1, 2);
  grid->editItem(grid->item(1, 2));
  // The open cell's line edit is a child of the grid. What is typed there is not in the item until
  // the edit is committed.
  auto* typing = grid->findChild<QLineEdit*>();
  ASSERT_NE(typing, nullptr);
  typing->setText("24");  // no Enter: the button is clicked with the cell still open
  // click() from code does not move the focus, so no loss of focus commits the cell. The save has
  // to take in the open edit itself.
  form->findChild<QPushButton*>("Command3")->click();
  QApplication::processEvents();
  held.reset();
  EXPECT_EQ(store::Table::open(path)->schema()->fields()[1].length, 24);
}

}  // namespace
