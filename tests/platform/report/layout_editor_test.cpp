// The layout editor on the delivery ticket it mostly serves: an item nudged and dragged prints
// that much further on paper and nothing else moves; a saved layout stands alone and reads back;
// a broken file is refused with its line.
#include "platform/report/layout_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>

#include "platform/report/compose.h"
#include "platform/report/layout_canvas.h"
#include "platform/report/layout_reader.h"
#include "platform/report/layout_writer.h"
#include "platform/report/output.h"
#include "platform/report/preview.h"
#include "platform/text/failure.h"
#include "tests/platform/report/support.h"
#include "tests/platform/report/ticket_sample.h"
#include "tests/support/temp_dir.h"

using namespace report;
namespace fs = std::filesystem;

namespace {

// Every test gets its own copy of the ticket and of ticket.inc beside it, so that saving in the
// editor overwrites a temporary file and not the one in the source tree.
class LayoutEditorTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path ticket = dir / "SONG30.layout";
  void SetUp() override {
    // The Qt application must exist before a test makes a widget or prints.
    report_test::ensure_app();
    for (const char* f : {"SONG30.layout", "ticket.inc"})
      fs::copy_file(fs::path(KESTAL_SOURCE_DIR) / "print" / f, dir / f);
  }
  /// Where the ticket prints each word, in mm, through the layout at `path`.
  std::map<std::string, QPointF> printed(const fs::path& path) {
    // The layout is read from disk each time, so the result shows what was saved and not what an
    // open editor holds.
    auto doc = compose(read_layout(path), report_test::ticket_sample("1").data());
    std::map<std::string, QPointF> at;
    // emplace keeps the first place of a word that is printed more than once. Dividing by
    // points_per_mm turns the PDF's points into millimetres.
    for (const auto& w : report_test::pdf_words(print(doc, {.pdf_folder = dir.path()})))
      at.emplace(w.text, QPointF(w.x_min, w.y_min) / report_test::points_per_mm);
    return at;
  }
  // Looks an item up by the source text of its value and gives its band and its place in that
  // band, or {-1, -1} when no item has it. The pair fits select() and stays right as long as no
  // item is added or removed before it.
  static std::pair<int, int> find(const Layout& l, const std::string& value) {
    for (std::size_t b = 0; b < l.bands.size(); ++b)
      for (std::size_t i = 0; i < l.bands[b].items.size(); ++i)
        if (l.bands[b].items[i].value.source() == value) return {int(b), int(i)};
    return {-1, -1};
  }
};

TEST_F(LayoutEditorTest, AnItemMovedByTheKeysAndTheMousePrintsThatMuchFurtherAndNothingElseMoves) {
  // The places are taken before the editor saves, because save() writes over the same file.
  auto before = printed(ticket);
  LayoutEditor editor(ticket);
  auto [band, item] = find(editor.layout(), "CNO");
  // Without this stop a missing CNO would carry -1 on as an index into the bands.
  ASSERT_GE(band, 0);
  editor.select(band, item);
  auto* page = editor.findChild<QWidget*>("page");
  for (int i = 0; i < 10; ++i) QTest::keyClick(page, Qt::Key_Right);  // 10 × 0.5 mm
  QTest::keyClick(page, Qt::Key_Down, Qt::ControlModifier);           // 5 mm
  QTest::keyClick(page, Qt::Key_Up, Qt::ShiftModifier);               // back 0.1 mm
  editor.save();
  EXPECT_FALSE(editor.modified());
  auto after = printed(ticket);
  ASSERT_TRUE(after.count("1204") && before.count("1204"));
  // Ten steps of 0.5 mm make 5.0 across; 5 mm down less 0.1 mm back make 4.9. The tolerance of
  // 0.15 mm is wider than the 0.1 mm step, so this line alone would not notice a lost Shift step.
  EXPECT_NEAR(after["1204"].x() - before["1204"].x(), 5.0, 0.15);
  EXPECT_NEAR(after["1204"].y() - before["1204"].y(), 4.9, 0.15);
  // Two other words of the ticket must stay within 0.05 mm, which catches a move applied to the
  // whole band or page.
  for (const char* still : {"박철수", "세척사"}) {
    SCOPED_TRACE(still);
    ASSERT_TRUE(after.count(still));
    EXPECT_NEAR(after[still].x(), before[still].x(), 0.05);
    EXPECT_NEAR(after[still].y(), before[still].y(), 0.05);
  }

  // Dragged 35 pixels (10 mm) left in a fresh editor on the saved file, then pushed against the
  // band's left edge, where it stops.
  LayoutEditor again(ticket);
  // The cast gives access to band_origin(), which the test needs to turn millimetres in a band
  // into pixels of the widget.
  auto* canvas = static_cast<LayoutCanvas*>(again.findChild<QWidget*>("page"));
  // A reference into the editor's own layout, so the checks below see each change as it happens.
  // That is why the old x is copied on the next line.
  const Item& moved = again.layout().bands[band].items[item];
  double x = moved.x;
  // The grab point lies 2 mm inside the item's top left corner: band origin plus (x + 2, y + 2) in
  // millimetres times the dots per mm. A point on the very edge could miss the item after
  // rounding.
  QPoint grab =
      (canvas->band_origin(band) + QPointF(moved.x + 2, moved.y + 2) * LayoutCanvas::dots_per_mm).toPoint();
  QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
  QTest::mouseMove(canvas, grab - QPoint(35, 0));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab - QPoint(35, 0));
  // Nothing was selected by the test in this editor, so the press itself must have picked the
  // item.
  EXPECT_EQ(again.item(), item);
  EXPECT_NEAR(moved.x, x - 10, 0.3);
  // Thirty steps of 5 mm ask for 150 mm to the left. The item has to stop at exactly 0 and not go
  // negative.
  for (int i = 0; i < 30; ++i) QTest::keyClick(canvas, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(moved.x, 0);
}

TEST_F(LayoutEditorTest, ThePanelEditsTheSelectedItemsValuePositionSizeAndFont) {
  LayoutEditor editor(ticket);
  auto [band, item] = find(editor.layout(), "CNO");
  editor.select(band, item);
  auto* content = editor.findChild<QLineEdit*>("content");
  content->clear();
  QTest::keyClicks(content, "trim(CNO) + '");  // typed, with no Enter before the save
  // keyClicks is meant for plain Latin characters, so the Hangul syllable is sent as a key event
  // that carries its text and no known key.
  QTest::sendKeyEvent(QTest::Click, content, Qt::Key_unknown, QString::fromUtf8("호"), Qt::NoModifier);
  QTest::keyClicks(content, "'");
  // Hands over what stands in the field as if typing had ended, since no Enter was pressed and the
  // focus did not move.
  editor.finish_typing();
  editor.findChild<QDoubleSpinBox*>("x")->setValue(30);
  editor.findChild<QDoubleSpinBox*>("w")->setValue(500);  // wider than the page: kept inside
  editor.findChild<QDoubleSpinBox*>("size")->setValue(14);
  // Index 2 of the box is right alignment, as checked below. Reordering its entries breaks this
  // line.
  editor.findChild<QComboBox*>("align")->setCurrentIndex(2);
  const Item& it = editor.layout().bands[band].items[item];
  EXPECT_EQ(it.value.source(), "trim(CNO) + '호'");
  EXPECT_EQ(it.font.size, 14);
  EXPECT_EQ(it.align, Align::right);
  // The page width less both margins. A width of 500 is cut to this, and as the item then fills
  // the whole room, its x of 30 has to fall back to 0.
  double printable = editor.layout().width - editor.layout().left - editor.layout().right;
  EXPECT_EQ(it.w, printable);
  EXPECT_EQ(it.x, 0);
  content->clear();
  // An expression that is half typed is a normal state while editing, so it must neither throw nor
  // replace the last good value.
  QTest::keyClicks(content, "trim(");  // does not read: the item keeps what it had
  editor.finish_typing();
  EXPECT_EQ(it.value.source(), "trim(CNO) + '호'");
  EXPECT_TRUE(editor.modified());
}

TEST_F(LayoutEditorTest, ASavedLayoutStandsAloneAndReadsBackAsItWasWritten) {
  LayoutEditor editor(ticket);
  // An item index of -1 selects the band itself, and the two new items go into band 0.
  editor.select(0, -1);
  editor.add(Item::Kind::text);
  editor.add(Item::Kind::box);
  // A new item becomes the selected one, so this takes away the box and leaves the text as the
  // last item of the band.
  editor.remove_selected();  // the box again
  editor.save();
  std::ifstream in(ticket);
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  // What ticket.inc supplied is now written out in the file itself, so it can be read without that
  // file beside it.
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("include")));
  // Reading and writing again must give the same bytes; otherwise every save would change a file
  // nobody edited.
  EXPECT_EQ(write_layout(read_layout(ticket)), saved);
  // This is the file just saved, read again, so the two checks below compare the disk with the
  // editor's memory.
  Layout original = read_layout(dir / "SONG30.layout");
  EXPECT_EQ(original.bands[0].items.size(), editor.layout().bands[0].items.size());
  EXPECT_EQ(original.bands[0].items.back().text, "글");
}

TEST_F(LayoutEditorTest, ThePreviewOpensOverTheEditorWithinTheScreen) {
  LayoutEditor editor(ticket);
  QRect room = editor.screen()->availableGeometry();
  // The editor is put off centre and at half the screen's size, so a preview that ignored the
  // editor's place or took over its size would show.
  editor.setGeometry(room.left() + 40, room.top() + 30, room.width() / 2, room.height() / 2);
  editor.show();
  editor.findChild<QPushButton*>("preview")->click();
  QWidget* shown = nullptr;
  // The preview is a window of its own and not a child of the editor, so it is looked for among
  // all top-level windows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<PreviewWindow*>(w) && w->isVisible()) shown = w;
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(room.contains(shown->frameGeometry())) << "its foot and its buttons stay on the screen";
  EXPECT_TRUE(shown->geometry().contains(editor.frameGeometry().center())) << "it stands over the editor";
  EXPECT_GE(shown->height(), room.height() - 60) << "the page shows as far as the screen lets it";
  // The test closes the preview itself, so it does not stay among the top-level windows for later
  // tests.
  delete shown;
}

TEST_F(LayoutEditorTest, ABrokenLayoutIsRefusedWithItsLine) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"page width=148 height=210\nband detail height=20\nfield x=0 y=0 w=10 h=5 value=\"trim(\"\n", "3행"},
      {"band detail height=20\n\n# a note\ntext x=185 y=0 w=20 h=5 \"밖\"\n", "4행"},
      {"band detail height=20\nlabel x=0 y=0\n", "2행"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    report_test::write_file(dir / "broken.layout", c.text);
    try {
      // The constructor reads the file, so a broken layout never becomes an open editor.
      LayoutEditor editor(dir / "broken.layout");
      ADD_FAILURE() << "opened";
    } catch (const text::Failure& f) {
      EXPECT_EQ(f.fault(), text::Fault::file_damaged);
      EXPECT_THAT(f.what(), testing::HasSubstr("broken.layout"));
      EXPECT_THAT(f.what(), testing::HasSubstr(c.line));
    }
  }
}

}  // namespace
