// The preview window turns pages and zooms by its buttons, its keys and its zoom box.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/report/preview.h"
#include "tests/platform/report/support.h"

using namespace report;

namespace {

// An A4 page in millimetres, three times over, each with one text that carries its number. Three
// is the least that gives a first, a middle and a last page.
Document three_pages() {
  Document doc{.name = "ger_SONG", .width = 210, .height = 297};
  for (int i = 0; i < 3; ++i)
    doc.pages.push_back(
        {{TextOp{10, 10, 80, 10, "쪽 " + std::to_string(i + 1), Font{}, Align::left, false}}});
  return doc;
}

// Sends the key straight to the window, whichever widget has the focus. sendEvent returns after
// the event is handled and does not take it over, so it can live on the stack.
void press(QWidget& w, Qt::Key key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

TEST(Preview, TurnsPagesAndZooms) {
  report_test::ensure_app();
  PreviewWindow preview(three_pages());
  auto* label = preview.findChild<QLabel*>("pageLabel");
  auto* previous = preview.findChild<QPushButton*>("previous");
  auto* next = preview.findChild<QPushButton*>("next");
  auto* page = preview.findChild<QWidget*>("page");
  // The widgets are found by their object names, so renaming one in the window stops the test here
  // and not at a null pointer.
  ASSERT_TRUE(label && previous && next && page);
  EXPECT_EQ(label->text(), "1 / 3 쪽");
  EXPECT_FALSE(previous->isEnabled());

  next->click();
  EXPECT_EQ(label->text(), "2 / 3 쪽");
  EXPECT_TRUE(previous->isEnabled());
  press(preview, Qt::Key_End);
  EXPECT_EQ(preview.page(), 2);
  EXPECT_FALSE(next->isEnabled());
  // The key is tried as well as the button, because a disabled button does not stop a key press.
  press(preview, Qt::Key_PageDown);  // past the last page stays there
  EXPECT_EQ(preview.page(), 2);
  press(preview, Qt::Key_Home);
  EXPECT_EQ(label->text(), "1 / 3 쪽");

  int real_size = page->width();
  preview.set_zoom(2.0);
  // The window opens at zoom 1, so 2.0 doubles the width; two pixels are allowed for rounding.
  EXPECT_NEAR(page->width(), 2 * real_size, 2);
  press(preview, Qt::Key_Minus);
  // One step down from 2.0 is 1.5.
  EXPECT_DOUBLE_EQ(preview.zoom(), 1.5);
  EXPECT_NEAR(page->height() / static_cast<double>(page->width()), 297.0 / 210, 0.01);
}

}  // namespace
