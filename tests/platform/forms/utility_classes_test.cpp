// The widgets no screen places: the analog clock's hands and marks at the times that show its
// rules, its stop and its face colour; the hover button's three looks; the spare forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>

#include "platform/forms/analog_clock.h"
#include "platform/forms/file_choice.h"
#include "platform/forms/form.h"
#include "platform/forms/hover_button.h"
#include "platform/forms/kit.h"
#include "platform/forms/spare_forms.h"
#include "platform/host/clock.h"

using namespace forms;

namespace {

// The time of day in seconds since midnight: 3:30:00 gives 12600.
int seconds(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// DateTime counts the day in milliseconds, so 10:10:59 becomes 36,659,000.
text::DateTime at(int h, int m, int s) { return {text::Date(2026, 1, 5), seconds(h, m, s) * 1000}; }

TEST(AnalogClock, HandsPointWhereTheTimeSays) {
  // Angles are degrees clockwise from twelve. At 10:10:59 the second hand is at 59 * 6 = 354 and
  // the minute hand at 10 * 6 = 60, its seconds left out. The hour hand does count them: 300 + 5 +
  // 59 / 120, about 305.49.
  struct Case {
    int h, m, s;
    double second, minute, hour;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},
      {3, 0, 0, 0, 0, 90},
      {3, 30, 0, 0, 180, 105},        // the hour hand half-way to four
      {10, 10, 59, 354, 60, 305.49},  // the minute hand still at ten past
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << ":" << c.m << ":" << c.s);
    int t = seconds(c.h, c.m, c.s);
    EXPECT_DOUBLE_EQ(second_angle(t), c.second);
    EXPECT_DOUBLE_EQ(minute_angle(t), c.minute);
    EXPECT_NEAR(hour_angle(t), c.hour, 0.01);
  }
  // The arguments are the angle, the length as a share of the half-width, and the centre. With y
  // growing downwards, twelve ends at 50 - 50 * 0.95 = 2.5 and three at 50 + 50 * 0.55 = 77.5.
  QPointF twelve = hand_end(0, 0.95, 50, 50), three = hand_end(90, 0.55, 50, 50);
  EXPECT_NEAR(twelve.x(), 50, 1e-9);
  EXPECT_NEAR(twelve.y(), 2.5, 1e-9);
  EXPECT_NEAR(three.x(), 77.5, 1e-9);
  EXPECT_NEAR(three.y(), 50, 1e-9) << "a box of height 0";
  // The level and the upright hand, 90 and 180, both count as slanting forward; 354, up and to the
  // left, does not.
  EXPECT_TRUE(slants_forward(90));
  EXPECT_TRUE(slants_forward(180));
  EXPECT_FALSE(slants_forward(354));
}

// The expected points leave 4 pixels at the right and bottom edges: 100 - 4 = 96 on the large
// face, 50 - 4 = 46 on the small one. The small face has its four marks centred at 25 - 2 = 23,
// while the large one has 50 for marks 0 and 15 but 46 for 30 and 45.
TEST(AnalogClock, MarksSitOnTheRimAndStayInsideTheFace) {
  struct Case {
    int i;
    ClockStyle style;
    QPointF at;
  } cases[] = {
      {0, large_clock, {50, 0}},   {15, large_clock, {96, 50}}, {30, large_clock, {46, 96}},
      {45, large_clock, {0, 46}},  {0, small_clock, {23, 0}},   {15, small_clock, {46, 23}},
      {30, small_clock, {23, 46}}, {45, small_clock, {0, 23}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style.side << " mark " << c.i);
    double half = c.style.side / 2.0;
    EXPECT_EQ(mark_at(c.i, c.style, half, half), c.at);
  }
}

TEST(AnalogClock, KeepsItsSizeStopsAndPaintsItsFace) {
  // This clock shows the time it was given until set() changes it, so the hands can be compared
  // exactly.
  host::SetClock clock(at(10, 10, 59));
  AnalogClock big(clock, large_clock);
  big.resize(160, 120);
  // Called directly instead of waiting for the timer. It also brings the face back from 160 by 120
  // to its own 100 by 100.
  big.actualiza();  // the next update
  EXPECT_EQ(big.size(), QSize(100, 100));
  // The hand is 50 * 0.85 = 42.5 long, so at 60 degrees it ends near (86.81, 28.75).
  EXPECT_NEAR(big.minute_hand().p2().x(), 50 + 50 * 0.85 * std::sqrt(3) / 2, 0.01) << "ten past: 60 degrees";
  EXPECT_NEAR(big.minute_hand().p2().y(), 50 - 50 * 0.85 / 2, 0.01);
  big.set_running(false);
  EXPECT_TRUE(big.stop_shown());
  QLineF stood = big.second_hand();
  // The seconds go from 59 to 30, so a hand that still followed the clock would swing from 354 to
  // 180 degrees.
  clock.set(at(10, 11, 30));
  EXPECT_EQ(big.second_hand(), stood) << "the timer is off";
  big.set_running(true);
  EXPECT_FALSE(big.stop_shown());
  big.actualiza();
  EXPECT_NE(big.second_hand(), stood);
  // The text asks for red, yet the face reads 188, 222, 222: the text does not become the face
  // colour.
  big.set_colorfondo("RGB(255,  0,  0)");
  EXPECT_EQ(big.face(), QColor(188, 222, 222));
  AnalogClock small(clock, small_clock);
  EXPECT_EQ(small.size(), QSize(50, 50));
}

TEST(HoverButton, RaisedUnderTheMousePressedWhileDownAndFlatWithoutTheFocus) {
  QWidget window;
  HoverButton b(&window);
  // Owned by the window, and there to take the focus later. `b` is a local declared after the
  // window, so it is destroyed first and leaves its parent before the window deletes its children.
  auto* other = new QPushButton("other", &window);
  other->move(0, 60);
  window.show();
  int clicks = 0;
  QObject::connect(b.button(), &QPushButton::clicked, [&] { ++clicks; });
  EXPECT_EQ(b.look(), HoverButton::Look::start);
  EXPECT_EQ(b.caption()->text(), "Label1 Caption");
  QTest::mouseMove(b.caption(), {10, 10});  // the caption passes the mouse on
  EXPECT_EQ(b.look(), HoverButton::Look::raised);
  EXPECT_EQ(b.frame_colour(), QColor(255, 255, 255));
  EXPECT_EQ(b.shadow_colour(), QColor(128, 128, 128));
  EXPECT_EQ(b.caption()->palette().color(QPalette::WindowText), QColor(0, 0, 225));
  QTest::mousePress(b.caption(), Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(b.look(), HoverButton::Look::pressed);
  EXPECT_EQ(b.frame_colour(), QColor(128, 128, 128));
  QTest::mouseRelease(b.caption(), Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(b.look(), HoverButton::Look::raised);
  EXPECT_EQ(clicks, 1) << "a click on the caption is the button's";
  // The button must have the focus before it can lose it. The mouse has not moved off the caption,
  // so the flat look comes from the lost focus alone.
  b.button()->setFocus();
  other->setFocus();
  EXPECT_EQ(b.look(), HoverButton::Look::flat);
  EXPECT_EQ(b.caption()->palette().color(QPalette::WindowText), QColor(128, 128, 192));
}

TEST(SpareForms, CarryTheirNamesAndControls) {
  // The makers hand over plain pointers without a parent, so the test deletes what it gets.
  QToolBar* bar = make_toolbar();
  EXPECT_EQ(bar->windowTitle(), "Toolbar1");
  EXPECT_TRUE(bar->findChild<QWidget*>("Check1"));
  delete bar;
  Kit kit("dispo", [] {});
  Form* form = make_ticket_management_form(kit);
  EXPECT_EQ(form->windowTitle(), "레미콘 송장관리");
  delete form;
  QDialog* empty = make_empty_form();
  EXPECT_TRUE(empty->isModal());
  EXPECT_TRUE(empty->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(empty->isVisible());
  // isHidden() tells that the label itself was hidden; isVisible() would be false anyway inside a
  // dialog not yet shown.
  EXPECT_TRUE(empty->findChild<QLabel*>("Label1")->isHidden());
  delete empty;
}

}  // namespace

TEST(FileChoice, TheDialogToOpenAFileDeletesNothing) {
  // the monkey once removed a plant's folder through the picture chooser's right-click Delete
  bool looked = false;
  // Started beforehand because choose_file_to_open does not return until the dialog is answered;
  // the timer fires in the dialog's own event loop.
  QTimer::singleShot(100, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
        auto* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_TRUE(files);
        EXPECT_TRUE(files->isReadOnly()) << "its Delete, Rename and New Folder work on a writable model only";
        looked = true;
        dialog->reject();
      }
  });
  EXPECT_TRUE(forms::choose_file_to_open(nullptr, "열기", {}, "BMP (*.bmp)").isEmpty());
  // Without this the test could pass with no dialog seen, since an empty answer alone does not
  // prove that one opened.
  EXPECT_TRUE(looked);
}
