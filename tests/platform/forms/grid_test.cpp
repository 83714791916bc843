// The grid as the operator meets it: typing, Enter, focus that other windows take and give
// back, composed Hangul, and refreshes while typing. Runs on a real X display.
#include "platform/forms/grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/forms/box.h"
#include "platform/forms/gate.h"
#include "platform/forms/message_box.h"
#include "platform/text/failure.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace forms;
using store::Field;
using text::Decimal;

namespace {

const Field<int> CODE{"CODE"};
const Field<std::string> SAHO{"SAHO"};
const Field<Decimal> YE{"YE"};

// Shows a table of three records in a grid beside a plain line edit. Each test starts with the
// cursor on record 1, column 0, and an empty event log.
class GridTest : public testing::Test {
 protected:
  // Members are destroyed from the last to the first: the window and its grid go before the source
  // and the gate they use, then the workspace, and the directory with the file last.
  testing_support::TempDir dir;
  store::Workspace ws;
  Gate gate{[](const text::Failure& f, const forms::Place&) { ADD_FAILURE() << f.what(); }};
  std::unique_ptr<CursorSource> source;  // outlives the window that shows it
  QWidget window;
  Grid* grid = nullptr;
  QLineEdit* other = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    auto p = dir / "YE.DBF";
    ASSERT_TRUE(store::Table::create(p, {{"CODE", store::Type::number, 2, 0},
                                         {"SAHO", store::Type::text, 30, 0},
                                         {"YE", store::Type::number, 7, 2}}));
    auto t = store::Table::open(p);
    // Only CODE is filled, with 1 to 3, so a record's number and its code agree until a test
    // changes one.
    for (int i = 1; i <= 3; ++i) t->append([&](store::Row& r) { r[CODE] = i; });
    source = std::make_unique<CursorSource>(ws.open(10, p, "CHUL_YEJUNG"));
    auto* layout = new QVBoxLayout(&window);
    grid = new Grid(gate);
    other = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(other);
    std::vector<Column> columns;
    for (auto [caption, field, mask] :
         {std::tuple{"No", "CODE", "99"}, {"거 래 처", "SAHO", ""}, {"예정량", "YE", "9999.99"}}) {
      Column c{.caption = caption, .field = field, .mask = mask, .width = 120};
      std::string name = field;
      c.on_enter = [this, name] { events.push_back("enter " + name); };
      c.on_leave = [this, name](Key) { events.push_back("leave " + name); };
      columns.push_back(std::move(c));
    }
    columns[0].editable = false;
    grid->set_columns(std::move(columns));
    grid->set_source(source.get());
    window.resize(500, 300);
    window.show();
    // Without an active window Qt has no focus widget, and keys sent to focused() would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->go(1, 0);
    QApplication::processEvents();
    // Drops the events fired while the cursor was being set up, so tests compare only their own.
    events.clear();
  }
  // Reads the record from the table, so a check sees what was stored and not what the grid
  // displays.
  store::Row row(store::RecNo n) { return ws.at(10).table().read(n); }
  QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(GridTest, TypingReplacesTheCellAndEnterStoresAndMovesOn) {
  // go takes a record number counted from 1 and a column counted from 0: this is the YE cell of
  // record 1.
  grid->go(1, 2);
  QTest::keyClicks(focused(), "6.5");
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(row(1).get(YE), Decimal::from_text("6.50"));
  EXPECT_EQ(grid->current_recno(), 2u) << "Enter on the last column goes to the next row";
  EXPECT_EQ(grid->shown(source->rows()[0], 2).toStdString(), "6.50");
  QTest::keyClicks(focused(), "12");  // the No cell is read-only
  EXPECT_EQ(row(2).get(CODE), 2);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QInputMethodEvent typed;  // Hangul arrives from the input method, not as key presses
  typed.setCommitString("한국건설");
  QApplication::sendEvent(focused(), &typed);
  QTest::keyClick(focused(), Qt::Key_Up);
  EXPECT_EQ(row(2).get(SAHO), "한국건설");
  EXPECT_EQ(grid->current_recno(), 1u);
  grid->go(3, 2);  // the last cell of all: Enter stores in place
  QTest::keyClicks(focused(), "7");
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(row(3).get(YE), Decimal::from_text("7.00"));
  EXPECT_EQ(grid->current_recno(), 3u);
}

TEST_F(GridTest, TheTypingFrameShowsOnlyWhileTheGridTakesTyping) {
  auto frame = [&] {
    for (auto* cell : grid->viewport()->findChildren<Box*>("Text1", Qt::FindDirectChildrenOnly))
      if (cell->isVisible()) return cell->styleSheet().contains("#ffd400");
    return false;
  };
  EXPECT_TRUE(frame());
  grid->setEnabled(false);  // a list only shown, as the office's queues
  EXPECT_FALSE(frame());
  grid->refresh();
  EXPECT_FALSE(frame());
  grid->setEnabled(true);
  EXPECT_TRUE(frame());
  // Disabling the window disables the grid with it, so isEnabled() is false here as well. The
  // frame has to depend on the grid's own setting, not on the one it inherits.
  window.setEnabled(false);  // its form disabled while another is open: the cursor stays in sight
  EXPECT_TRUE(frame());
  window.setEnabled(true);
}

TEST_F(GridTest, ACheckColumnTogglesOnAClickAndOnSpace) {
  // CODE is a number, and a value other than 1 can count as checked: record 2 holds 2 and shows
  // ticked. A toggle writes 0 or 1, so the value goes 2, 0, 1, 0 and the 2 does not come back.
  grid->column(0).check = true;
  grid->column(0).editable = true;
  grid->refresh();
  EXPECT_EQ(grid->shown(source->rows()[1], 0), "☑");
  QRect cell = grid->visualRect(grid->model()->index(1, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());  // onto another row
  EXPECT_EQ(grid->current_recno(), 2u);
  EXPECT_EQ(row(2).get(CODE), 0);
  EXPECT_EQ(grid->cell_text(), "☐");
  QTest::keyClick(focused(), Qt::Key_Space);
  EXPECT_EQ(row(2).get(CODE), 1);
  QTest::mouseClick(focused(), Qt::LeftButton);  // on the current cell's box
  EXPECT_EQ(row(2).get(CODE), 0);
  EXPECT_EQ(row(1).get(CODE), 1) << "only the row clicked changes";
}

TEST_F(GridTest, CtrlPReachesTheCellsKeyHandlerAndTypesNothing) {
  std::vector<Key> keys;
  grid->column(1).on_key = [&](Key k) {
    keys.push_back(k);
    // True tells the grid that the key is dealt with and must not be typed; the plain P gets false
    // and goes into the cell.
    return k == Key::ctrl_p;
  };
  grid->go(1, 1);
  QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(focused(), Qt::Key_P);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), Key::ctrl_p), 1);  // the Control key itself comes as other
  EXPECT_EQ(grid->cell_text().toStdString(), "p");
}

TEST_F(GridTest, AColumnsOwnHeadColourIsPaintedOverTheTheme) {
  qApp->setStyleSheet("QHeaderView::section { background: #d5dde7; }");  // as the theme does
  grid->column(1).header_background = QColor(255, 128, 0);
  grid->lay_out();
  QImage heads = grid->horizontalHeader()->grab().toImage();
  auto at = [&](int column) {
    int x = grid->horizontalHeader()->sectionViewportPosition(column) + 4;
    return heads.pixelColor(x, heads.height() / 2);
  };
  EXPECT_EQ(at(1), QColor(255, 128, 0));
  EXPECT_NE(at(0), QColor(255, 128, 0)) << "the other heads keep the theme's look";
  // The sheet belongs to the application that all tests share, so leaving it set would colour the
  // later ones.
  qApp->setStyleSheet({});
}

TEST_F(GridTest, AColumnsOwnAlignmentAndCaptionSizeHoldOverItsFieldType) {
  grid->horizontalHeader()->setFont([] {
    QFont f;
    f.setPointSize(14);
    return f;
  }());
  grid->column(1).align = Qt::AlignRight;  // a text field
  grid->column(2).align = Qt::AlignLeft;   // a number field
  grid->column(1).header_bold = true;
  grid->column(2).header_points = 9;
  grid->lay_out();
  auto align = [&](int column) {
    return Qt::Alignment(grid->model()->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
  };
  auto head = [&](int column) {
    return grid->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>();
  };
  EXPECT_EQ(align(0), Qt::AlignRight) << "a number field with no alignment of its own";
  EXPECT_EQ(align(1), Qt::AlignRight);
  EXPECT_EQ(align(2), Qt::AlignLeft);
  EXPECT_TRUE(head(1).bold());
  EXPECT_EQ(head(1).pointSize(), 14) << "a bold caption keeps the head's size";
  EXPECT_EQ(head(2).pointSize(), 9);
  grid->go(1, 1);
  EXPECT_EQ(static_cast<QLineEdit*>(focused())->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(GridTest, ACellPaintsItsColoursAlignedTextAndCutsALongTextInsideItself) {
  ws.at(10).table().update(2, [](store::Row& r) {
    r[SAHO] = std::string("가람시 중앙동 근린생활시설 신축공사 현장");
    r[YE] = Decimal(6);
  });
  grid->refresh();
  const QColor back(40, 148, 255), ink(255, 0, 0);
  grid->set_row_colours({.background = [back](const store::Row&) { return back; }, .text = {}});
  grid->column(2).row_text = [ink](const store::Row&) { return ink; };
  grid->go(1, 0);  // the box stands on the first line, away from the cells looked at
  QImage shot = grid->viewport()->grab().toImage();
  auto cell = [&](int column) { return grid->visualRect(grid->model()->index(1, column)); };
  auto inked = [&](QRect r, auto is) {
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y)
        if (is(shot.pixelColor(x, y))) return true;
    return false;
  };
  auto red = [&](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; };
  // The row's blue has a lightness of (255 + 40) / 2 = 147 and the red ink 127, so neither passes
  // for dark text.
  auto dark = [&](QColor c) { return c.lightness() < 80; };
  QRect figure = cell(2).adjusted(1, 1, -1, -1);
  EXPECT_EQ(shot.pixelColor(figure.topLeft() + QPoint(1, 1)), back);
  // 6.00 is far narrower than the column, so its ink lies in the right half; red in the left half
  // would mean a wrong alignment.
  EXPECT_TRUE(inked(figure.adjusted(figure.width() / 2, 0, 0, 0), red))
      << "a figure stands right, in its ink";
  EXPECT_FALSE(inked(figure.adjusted(0, 0, -figure.width() / 2, 0), red));
  QRect name = cell(1);
  EXPECT_TRUE(inked(name.adjusted(2, 1, -2, -1), dark));
  // Looks at the last three pixel columns of the cell: with right() at 220 they are 218, 219 and
  // 220, since a QRect includes its right edge.
  EXPECT_FALSE(inked(QRect(name.right() - 2, name.top() + 1, 3, name.height() - 2), dark))
      << "the long name is cut short of its cell's edge";
}

TEST_F(GridTest, ARefreshShowsEveryRowThatChangedOnTheScreenHoweverItsSourceWasReadAfresh) {
  grid->go(1, 0);  // the box stands on the first line, away from the cells looked at
  // What the screen shows of a cell: the window's pixels as the display holds them.
  auto on_screen = [&](int row) {
    QTest::qWait(60);
    QRect r = grid->visualRect(grid->model()->index(row, 1));
    QPoint at = grid->viewport()->mapTo(&window, r.topLeft());
    // Reads the display itself. The widget's own grab() would paint it anew and so hide a repaint
    // that was left out.
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), r.width(), r.height()).toImage();
  };
  QImage second = on_screen(1), third = on_screen(2);
  ws.at(10).table().update(3, [](store::Row& r) { r[SAHO] = "다른 PC에서 바꾼 거래처"; });
  grid->refresh();
  QImage changed = on_screen(2);
  EXPECT_NE(changed, third);
  EXPECT_EQ(on_screen(1), second);
  ws.at(10).table().update(3, [](store::Row& r) { r[SAHO] = "또 바꾼 거래처"; });
  // After this the source already holds the new text, so a grid that compared the rows before and
  // after its own refresh of the source would find no difference.
  source->refresh();  // read afresh before the grid is told
  grid->refresh();
  EXPECT_NE(on_screen(2), changed);
  EXPECT_EQ(grid->current_recno(), 1u);
}

TEST_F(GridTest, ARightClickOnTheCurrentCellRunsItsHandlerAndOpensNoMenuOverIt) {
  int clicked = 0;
  grid->column(1).on_right_click = [&] { ++clicked; };
  grid->go(1, 1);
  QTest::mouseClick(focused(), Qt::RightButton);
  EXPECT_EQ(clicked, 1);
  bool menu = false;
  // Armed before the event is sent, because an open menu runs its own loop inside sendEvent; the
  // timer fires in that loop, notes the menu and closes it.
  QTimer::singleShot(200, [&] {  // a menu would hold the event until it closes
    for (auto* w : QApplication::topLevelWidgets())
      if (w->inherits("QMenu") && w->isVisible()) menu = true, w->close();
  });
  // QTest's mouse click delivers no context menu request, so the request is sent by hand.
  QContextMenuEvent asked(QContextMenuEvent::Mouse, {2, 2}, focused()->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(focused(), &asked);
  // Waits past the timer's 200 ms, so that it has run before menu is read and before that local
  // goes away.
  QTest::qWait(250);
  EXPECT_FALSE(menu);
}

TEST_F(GridTest, ATextCutShortByItsColumnShowsWholeInItsTooltip) {
  ws.at(10).table().update(1, [](store::Row& r) { r[SAHO] = std::string("가람시 중앙동 근린생활시설"); });
  ws.at(10).table().update(2, [](store::Row& r) { r[SAHO] = std::string("새터"); });
  grid->refresh();
  auto tip = [&](int row, int column) {
    return grid->model()->index(row, column).data(Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(tip(0, 1), "가람시 중앙동 근린생활시설");
  EXPECT_EQ(tip(1, 1), "") << "a text that fits has no tooltip";
  grid->column(1).tooltip = "거래처를 고르십시오";
  EXPECT_EQ(tip(0, 1), "거래처를 고르십시오") << "the column's own tooltip comes first";
}

TEST_F(GridTest, AMaskedTextShowsLaidOutByItsMaskCutByBytesWithoutSplittingASyllable) {
  struct Case {
    const char *mask, *stored, *shown;
    bool shows_stored;
  };
  // The text fills the mask's places byte by byte in the code page. For XXX-XX, 가나다 is six bytes:
  // 가 fills two places, 나 would straddle the hyphen and 다 has one place left, so both are blanked
  // and 가 with the hyphen remains. Where digit places cannot take the text, as 가나다 under 9-999,
  // the stored text is shown, cut to the mask's five bytes, which leaves 가나.
  for (auto [mask, stored, shown, shows_stored] : {
           Case{"99-999-99", "25-300-18 AE", "25-300-18", false},
           {"99-999-99", "25-300-18", "25-300-18", false},
           {"9-999", "1001", "1-001", false},
           {"XXXXX", "가나다", "가나", false},
           {"XXX-XX", "가나다", "가 -", false},
           {"99-999-99", "", "", false},
           {"99-999-99XXX", "1:3 몰탈", "1:3 몰탈", false},
           {"9-999", "가나다", "가나", false},
           {"9-999", "1001", "1001", true},
       }) {
    SCOPED_TRACE(std::string(mask) + " over " + stored);
    ws.at(10).table().update(1, [&](store::Row& r) { r[SAHO] = std::string(stored); });
    grid->column(1).mask = mask;
    grid->column(1).shows_stored = shows_stored;
    grid->refresh();
    EXPECT_EQ(grid->model()->index(0, 1).data().toString().toStdString(), shown);
  }
}

TEST_F(GridTest, ANumberTooWideIsRefusedWhereItIsTyped) {
  grid->go(1, 2);
  // The mask 9999.99 has four whole places: 5 and 6 are refused, the point is taken, 7 and 8 fill
  // the decimals and 9 is refused, which leaves 1234.78.
  QTest::keyClicks(focused(), "123456.789");
  EXPECT_EQ(grid->cell_text().toStdString(), "1234.78") << "digits beyond the places are refused";
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(row(1).get(YE), Decimal::from_text("1234.78"));
}

TEST_F(GridTest, AMessageBoxOrAnotherWindowFiresNoLeave) {
  grid->column(1).on_enter = [this] {
    events.push_back("enter SAHO");
    // The answer has to be arranged first, because tell_ok does not return until the box is
    // closed.
    testing_support::answer_next_box();
    tell_ok(&window, "거래처를 고르세요", "확인", host::Icon::none);
  };
  grid->go(1, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"leave CODE", "enter SAHO"}));

  events.clear();
  QWidget picker;  // a picker stands open over the form, then closes
  picker.setWindowTitle("거래처");
  auto* search = new QLineEdit(&picker);
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
  search->setFocus();
  QTest::keyClicks(search, "12");
  picker.close();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QApplication::processEvents();
  EXPECT_TRUE(events.empty()) << events.front();
  EXPECT_TRUE(grid->isAncestorOf(focused())) << "the keyboard comes back to the cell";
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(events, (std::vector<std::string>{"leave SAHO", "enter YE"}));
}

TEST_F(GridTest, ANumberBoxLeftShowsItsMasksPlaces) {
  auto* box = new Box;
  box->set_format("9999.99", true);
  window.layout()->addWidget(box);
  box->show();
  box->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  QTest::keyClicks(box, "6");
  EXPECT_EQ(box->text().trimmed(), "6") << "as typed while it is typed";
  // The click takes the focus from the box, and only then is 6 completed to the mask's two
  // decimals.
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(box->text().trimmed(), "6.00");
}

TEST_F(GridTest, AComposedSyllableIsKeptOnEnterAndOnAClickElsewhere) {
  // Acts as an input method: the first event commits the finished text, the second leaves a
  // syllable still composing, which is not yet part of the widget's text.
  auto compose = [this](const QString& done, const QString& composing) {
    QInputMethodEvent commit;
    commit.setCommitString(done);
    QApplication::sendEvent(focused(), &commit);
    QInputMethodEvent pre(composing, {});
    QApplication::sendEvent(focused(), &pre);
  };
  grid->go(1, 1);
  compose("대한", "건");
  // Enter comes while 건 is still composing; storing only the committed text would lose it and
  // leave 대한.
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(row(1).get(SAHO), "대한건");

  grid->go(2, 1);
  compose("삼성", "물");
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_EQ(row(2).get(SAHO), "삼성물");
  EXPECT_EQ(events.back(), "leave SAHO");
}

TEST_F(GridTest, ARefreshKeepsWhatIsBeingTypedAndTheCursor) {
  grid->go(2, 2);
  QTest::keyClicks(focused(), "3.2");
  // Changes made straight in the table play the part of another PC: one record altered, one added,
  // both outside the row being typed in.
  ws.at(10).table().update(1, [](store::Row& r) { r[SAHO] = "다른 PC에서"; });
  ws.at(10).table().append([](store::Row& r) { r[CODE] = 4; });
  events.clear();
  grid->refresh();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(grid->current_recno(), 2u);
  EXPECT_EQ(grid->cell_text().toStdString(), "3.2");
  EXPECT_EQ(grid->shown(source->rows()[0], 1).toStdString(), "다른 PC에서");
  QTest::keyClick(focused(), Qt::Key_Return);
  EXPECT_EQ(row(2).get(YE), Decimal::from_text("3.20"));
}

TEST_F(GridTest, ALeaveThatRefreshesEntersTheNextCellOnceOnItsOwnRow) {
  grid->column(2).on_leave = [this](Key) {
    events.push_back("leave YE");
    grid->refresh();  // the screen stores the value and shows the rows again
  };
  grid->column(2).on_enter = [this] {
    events.push_back("enter YE " + std::to_string(grid->current_recno()));
  };
  grid->go(1, 2);
  events.clear();
  QTest::keyClicks(focused(), "5");
  QTest::keyClick(focused(), Qt::Key_Down);
  // The refresh runs inside the move from record 1 to record 2. Entering both on the refresh and
  // on the move would log two entries, and entering too early would name record 1.
  EXPECT_EQ(events, (std::vector<std::string>{"leave YE", "enter YE 2"}));
}

TEST_F(GridTest, APlacedCursorEntersOnlyWithTheKeyboardAndColumnsColourWhereRowsDoNot) {
  other->setFocus();
  QApplication::processEvents();
  events.clear();
  // place moves the cursor without taking the keyboard, so no enter fires until setFocus brings
  // the keyboard in.
  grid->place(3, 1);
  EXPECT_EQ(grid->current_recno(), 3u);
  EXPECT_TRUE(events.empty()) << events.front();
  grid->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(events, std::vector<std::string>{"enter SAHO"});

  grid->column(1).background = QColor(192, 220, 192);
  grid->column(1).header_colour = QColor(255, 0, 0);
  // An invalid QColor means the row has no colour of its own, and the column's is used. Row 0
  // takes the row's blue over the column's green, row 1 the green, and column 0 of row 1 has
  // neither.
  grid->set_row_colours(
      {.background = [](const store::Row& r) { return r.recno() == 1 ? QColor(40, 148, 255) : QColor(); },
       .text = {}});
  auto* m = grid->model();
  EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(40, 148, 255));
  EXPECT_EQ(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
  EXPECT_FALSE(m->data(m->index(1, 0), Qt::BackgroundRole).isValid());
  EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(GridTest, ReorderedRowsLeaveNoBoxOverAnotherRow) {
  ws.at(10).set_order(store::key::text("SAHO"));
  ws.at(10).table().update(3, [](store::Row& r) { r[SAHO] = "가"; });  // now first by name
  source->refresh();  // the rows change under the grid, then it is told
  grid->refresh();
  grid->go(1, 1);
  QApplication::processEvents();
  int shown = 0;
  for (auto* b : grid->viewport()->findChildren<Box*>(QString(), Qt::FindDirectChildrenOnly))
    if (b->isVisible()) ++shown;
  EXPECT_EQ(shown, 1);
}

TEST_F(GridTest, ALeaveHandlerThatKeepsTheCursorOnItsRowLeavesOneBoxThere) {
  // As a code cell that refuses a duplicate: the rows are read afresh and the cursor stays.
  grid->column(1).on_leave = [this](Key) {
    events.push_back("leave SAHO");
    grid->refresh();
    // Overrides the Down that caused the leave, and must not fire the leave handler again from
    // inside itself.
    grid->go(1, 1);
  };
  grid->go(1, 1);
  QTest::keyClick(focused(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(grid->current_recno(), 1u);
  EXPECT_EQ(grid->current_column(), 1);
  EXPECT_EQ(focused(), grid->indexWidget(grid->currentIndex())) << "the box over the cursor has the keyboard";
  EXPECT_EQ(std::count(events.begin(), events.end(), "leave SAHO"), 1) << "left once, not in a loop";
}

TEST_F(GridTest, AKeyboardSentAwayUnderAQuestionLeavesTheCellAndAClickEntersOnlyTheCellClicked) {
  // As a confirm key that asks and then sends the keyboard to another control of the form.
  grid->column(1).on_key = [this](Key k) {
    if (k != Key::f5) return false;
    testing_support::answer_next_box();
    ask_yes_no(&window, "송장을 인쇄 합니까?", "아니오 예", host::Icon::question);
    // The focus changes while the window may not yet be active again after the question, so the
    // test waits for it before looking at the log.
    other->setFocus(Qt::OtherFocusReason);
    return true;
  };
  grid->go(1, 1);
  events.clear();
  QTest::keyClick(focused(), Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == other; }));
  QApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"leave SAHO"})) << "left once the window is back";

  events.clear();  // the cell of another row, clicked while the keyboard is outside the grid
  QRect cell = grid->visualRect(grid->model()->index(1, 2));
  // The grid's current cell is still SAHO of record 1 when the click brings the keyboard back;
  // entering it on the way would log a second event.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(events, (std::vector<std::string>{"enter YE"})) << "the cell left behind is not entered again";
  events.clear();
  other->setFocus(Qt::MouseFocusReason);  // away, and back into the very cell it was left from
  // The setFocus before this logs the leave; the click on the same cell has to enter it again
  // although the cursor does not move.
  QTest::mouseClick(grid->indexWidget(grid->currentIndex()), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"leave YE", "enter YE"}));
}

/// Rows known by their place, where another row may take a place (a queue slot whose load left).
class PlaceSource : public CursorSource {
 public:
  using CursorSource::CursorSource;
  // While true, a record found again is reported as another row in the same place.
  bool replaced = false;

 private:
  // Finds the place by record number. Nothing comes back when the source no longer has that
  // record; otherwise the flag beside the index tells the grid whether it is still the same row.
  std::optional<Found> find_again(const store::Row& was) const override {
    auto i = index_of(was.recno());
    if (!i) return std::nullopt;
    return Found{*i, !replaced};
  }
};

TEST_F(GridTest, ACellWhoseRowWasReplacedUnderTheKeyboardIsEnteredAgainByAClickOnIt) {
  PlaceSource places(ws.open(11, dir / "YE.DBF", "PLACES"));
  grid->set_source(&places);
  grid->go(1, 1);
  events.clear();
  // Set for this one refresh only: it makes the cell count as not entered, without an event. The
  // click then enters the cell for its new row, and the later refresh with the flag off leaves it
  // entered.
  places.replaced = true;
  grid->refresh();
  places.replaced = false;
  EXPECT_TRUE(events.empty()) << "a refresh moves no cursor";
  ASSERT_EQ(focused(), grid->indexWidget(grid->currentIndex())) << "the cell keeps the keyboard";
  QTest::mouseClick(focused(), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"enter SAHO"})) << "entered for the row there now";
  QTest::mouseClick(focused(), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"enter SAHO"})) << "once";
  grid->refresh();  // the row found again: the cell stays entered
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(events, (std::vector<std::string>{"enter SAHO", "leave SAHO", "enter YE"}));
}

}  // namespace

// The fixture has a QWidget as a member, and Qt needs the application object before a widget is
// made.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
