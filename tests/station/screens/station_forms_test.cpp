// The small forms of the station as the operator works them by keys: the returned and mortar
// loads written into their slot by Enter through the boxes, their refusals keeping the form
// open, the mortar's ratio 0 and the re-route's Esc leaving everything as it was.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "common/model/baehap.h"
#include "common/model/ch_ip.h"
#include "common/model/hoching.h"
#include "common/model/songjang.h"
#include "common/rules/corrections.h"
#include "common/screens/pickers.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/trucks_panel.h"
#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "station/screens/carried_forms.h"
#include "station/screens/reroute_form.h"
#include "station/screens/settings_panel.h"
#include "station/screens/slot_lists.h"
#include "tests/station/rules/plant.h"
#include "tests/support/message_box.h"

using model::Area;
using testing_support::answer_next_box;
using testing_support::keyboard_widget;
using text::Decimal;

namespace {

// Fixture of the form tests, over the made plant of PlantFixture. The member order matters: main
// is built on kit, and pickers on kit, the base's session and main, so moving one above what it
// uses would hand it an unbuilt object.
class StationForms : public testing::Test, public PlantFixture {
 protected:
  // The kit's second argument runs when a form asks to quit, so a key that would end the program
  // fails the test.
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  common::QuietMainForm main{kit, "dispo"};
  std::unique_ptr<common::Pickers> pickers = common::make_pickers(kit, *session, main);
  // Counts the calls of the to_number callback that slot() hands out. A refused entry must leave
  // it alone; a confirmed or a cancelled form adds one.
  int back_to_number = 0;

  // The orders have codes 1 and 2 and no others, which is why the re-route test can type 9 as an
  // unknown order and 2 as a known one.
  StationForms() {
    orders({{.code = 1, .ye = "100"}, {.code = 2, .scode = "100500", .ye = "50"}});
    main.form().show();
  }
  // The callback captures the fixture, so a form opened on this target must be gone before the
  // fixture is.
  station::SlotTarget slot(int plant, int s) {
    return {.queue = shipping->queue(plant), .plant = plant, .slot = s, .to_number = [this] {
              ++back_to_number;
            }};
  }
  /// Clicks into `name` of `form` and types `text` as the operator does, then presses Enter.
  void type(QWidget* form, const char* name, const char* text) {
    // The click and the keys go straight to the box, but its closing Return may move the keyboard.
    // Keys that follow a type() are therefore sent to keyboard_widget(), wherever the form has put
    // it.
    auto* box = form->findChild<forms::Box*>(name);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Presses Enter wherever the keyboard stands. A run of these calls walks the form's own order of
  // boxes, so their number is part of the test: one too few stops before the confirm button.
  static void enter() { QTest::keyClick(keyboard_widget(), Qt::Key_Return); }
  // Takes the rows as raw bytes, so that comparing two snapshots shows a change in any field and a
  // row added or lost, without naming the fields.
  std::vector<std::string> queue_bytes(Area a) {
    std::vector<std::string> out;
    for (const auto& r : table(a).rows()) out.push_back(r.bytes());
    return out;
  }
};

// The volume typed is what the truck brings back, and the slot's new load is the rest of a truck
// of 6: 6.5 is refused, while 1.5 leaves 6 - 1.5 = 4.5 to load.
TEST_F(StationForms, TheReturnFormWritesItsSlotByEnterAndRefusesMoreThanATruck) {
  // A QPointer turns null when its form is deleted. The tests wait for that to learn that the form
  // has closed, where a plain pointer would dangle.
  QPointer<forms::Form> form = station::open_return_form(kit, slot(2, 1));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  auto before = queue_bytes(Area::queue2);
  // Set up before the keys, because the box comes up while the Enter is being handled and the test
  // could not answer it afterwards.
  answer_next_box();
  type(form, "Text1", "6.5");
  enter();  // the confirm button: refused

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(queue_bytes(Area::queue2), before);
  QTest::keyClicks(keyboard_widget(),
                   "1.5");  // the keyboard is back in the volume, which typing replaces
  // Two Enters this time: the first leaves the volume box, the second presses the confirm button.
  // For the refused 6.5 the first of them was sent by type().
  enter();
  enter();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  store::Row s = table(Area::queue2).read(1);
  EXPECT_EQ(s.get(ch_ip::LUBE), Decimal::from_text("4.5"));
  EXPECT_EQ(s.get(ch_ip::MOLLUBE), Decimal::from_text("1.5"));
  // One call for two confirmations: the refusal did not send the operator back to the number.
  EXPECT_EQ(back_to_number, 1);
}

// A mortar load splits a truck of 6 over two neighbouring slots: with 1 of mortar typed, slot 2
// gets 6 - 1 = 5 of concrete and slot 3 the 1 of mortar, marked as its companion.
TEST_F(StationForms, TheMortarFormWritesItsTwoSlotsAndRatioZeroCancels) {
  QString said;
  kit.message_line = [&](const QString& t) { said = t; };
  QPointer<forms::Form> form = station::open_mortar_form(kit, *session, *pickers, slot(1, 2));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  EXPECT_EQ(said, "몰탈량을 입력하세요.") << "asked as it opens";
  EXPECT_TRUE(session->pick.mortar);
  // The handler refers to a local of this test while kit belongs to the fixture and outlives it,
  // so it is taken off once the opening message has been checked.
  kit.message_line = nullptr;
  type(form, "Text4", "1");
  QTest::keyClicks(keyboard_widget(), "9");  // a general mortar: nothing looked up
  enter();
  enter();  // the confirm button
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_EQ(table(Area::queue1).read(2).get(ch_ip::LUBE), Decimal(5));
  EXPECT_EQ(table(Area::queue1).read(2).get(ch_ip::MOLTAL), "9");
  EXPECT_EQ(table(Area::queue1).read(3).get(ch_ip::LUBE), Decimal(1));
  EXPECT_EQ(table(Area::queue1).read(3).get(ch_ip::BCODE), "") << "an empty code box is no hyphen";
  EXPECT_TRUE(shipping->queue(1).mark(3).companion);

  // Taken after the first form has written slots 2 and 3, so the comparison also shows that
  // cancelling for slot 4 leaves those two untouched.
  auto before = queue_bytes(Area::queue1);
  form = station::open_mortar_form(kit, *session, *pickers, slot(1, 4));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  type(form, "Text4", "1");
  QTest::keyClicks(keyboard_widget(), "0");
  // A single Enter ends the form here: ratio 0 closes it from the ratio box, before the confirm
  // button is reached.
  enter();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_EQ(queue_bytes(Area::queue1), before);
  EXPECT_EQ(back_to_number, 2);
}

// The designation has ten characters, two leading spaces included, and the mask nine places. Text
// passed through the mask would lose at least its last letter, so box and slots are both compared
// with the whole string.
TEST_F(StationForms, TheMortarFormStoresTheMixsDesignationWhole) {
  // The book of mixes must be open before a row is appended to it and before ratio 3 looks one up.
  // The test with ratio 9 does without, since that ratio looks nothing up.
  session->open(Area::mixes);
  table(Area::mixes).append([](store::Row& r) {
    r[baehap::BCODE] = std::string("3-001");
    r[baehap::BHCGD] = std::string("1:3");
    r[baehap::TYPE] = std::string("  -1:3-  몰");  // longer than the box's mask "99-999-99"
  });
  QPointer<forms::Form> form = station::open_mortar_form(kit, *session, *pickers, slot(1, 2));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  type(form, "Text4", "1");
  QTest::keyClicks(keyboard_widget(), "3");
  enter();
  EXPECT_EQ(form->findChild<forms::Box*>("Text3")->text(), "  -1:3-  몰") << "shown whole";
  enter();  // the confirm button
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  // The two slots keep the designation in different fields: the concrete's slot 2 in M_BHAP, next
  // to the mix code, and the mortar's slot 3 in TYPE.
  EXPECT_EQ(table(Area::queue1).read(2).get(ch_ip::M_BHAP), "  -1:3-  몰");
  EXPECT_EQ(table(Area::queue1).read(2).get(ch_ip::M_BCODE), "3-001");
  EXPECT_EQ(table(Area::queue1).read(3).get(ch_ip::TYPE), "  -1:3-  몰");
}

TEST_F(StationForms, TheTicketSettingsNumberBoxesRefuseHangulAndKeepTheirValues) {
  auto* panel = new station::SettingsPanel(main.form(), session->area(Area::ticket_settings), &main.form());
  (new QVBoxLayout(&main.form()))->addWidget(panel);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main.form()));
  auto settings = [this] { return table(Area::ticket_settings).read(1); };
  Decimal m3 = settings().get(hoching::BATCH_M3_1), air = settings().get(hoching::AIR1);
  std::string said;  // an error dialog, if one opened
  // The answer is set up for a dialog that should not come. If one does, its text lands in said
  // and the check at the end shows it, instead of the test hanging on an open box.
  answer_next_box(&said);
  for (const char* name : {"Text7", "Text9"}) {
    auto* box = main.form().findChild<forms::Box*>(name);
    QString shown = box->text();
    QTest::mouseClick(box, Qt::LeftButton);
    // Hangul reaches a box as the commit string of an input method and not as key presses, so a
    // filter on keys alone would let it through. The event is sent by hand to take that path.
    QInputMethodEvent e;
    e.setCommitString("한");
    QApplication::sendEvent(box, &e);
    EXPECT_EQ(box->text(), shown) << name;
    // Moving to another box makes the number box lose the keyboard, which is when a bad value
    // could be stored or complained about. The stored values are compared after that.
    QTest::mouseClick(main.form().findChild<forms::Box*>("Text12"), Qt::LeftButton);
  }
  EXPECT_EQ(settings().get(hoching::BATCH_M3_1), m3);
  EXPECT_EQ(settings().get(hoching::AIR1), air);
  QTest::qWait(200);
  EXPECT_EQ(said, "") << "no dialog";
}

TEST_F(StationForms, TheMortarFormOffersNoCloseBoxAndAClosingStillEndsTheMortarChoice) {
  QPointer<forms::Form> form = station::open_mortar_form(kit, *session, *pickers, slot(1, 2));
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // CustomizeWindowHint switches off the default title bar hints; without it the desktop could
  // still add a close button although its hint is absent.
  EXPECT_TRUE(form->windowFlags() & Qt::CustomizeWindowHint);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
  auto before = queue_bytes(Area::queue1);
  QTest::mouseClick(form->findChild<forms::Box*>("Text2"), Qt::LeftButton);
  // Asserted first, since the check for false after closing would prove nothing had the flag never
  // been set. The flag lives in the session and outlasts the form, so a closing that left it set
  // would turn the next choice of a mix into a mortar's.
  ASSERT_TRUE(session->pick.mortar) << "the ratio box chooses a mortar mix";
  form->close();  // as the desktop closes a window
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_FALSE(session->pick.mortar) << "the next mix chosen is the schedule row's again";
  EXPECT_EQ(queue_bytes(Area::queue1), before);
}

// Runs the form twice over one issued ticket: first an unknown order and Esc, which must leave the
// tickets byte for byte the same, then a known order, which adds a ticket.
TEST_F(StationForms, TheReRouteFormSaysWhatIsWrongAndStaysAndEscLeavesEverything) {
  // Makes the ticket to be re-routed: the load is issued and then taken out of the queue, so the
  // ticket is all that remains of it. The books the form works on are opened before the form
  // itself.
  session->open(Area::print_own);
  int s = load(1, 1, "5000");
  shipping->issue(1, s, false);
  shipping->queue(1).remove(s);
  common::open_correction_books(*session);
  auto tickets = queue_bytes(Area::tickets);
  main.form().hide();  // as when the list has just closed: no window is active
  QTest::qWait(50);
  std::vector<QString> said_lines;
  kit.message_line = [&](const QString& t) { said_lines.push_back(t); };
  QPointer<forms::Form> form = station::open_reroute_form(kit, *session, *shipping, state, 1, {});
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  ASSERT_FALSE(said_lines.empty());
  EXPECT_EQ(said_lines.back(), "회차할곳의 예정코드를 입력하세요") << "asked as it opens";
  EXPECT_TRUE(form->screen()->availableGeometry().contains(form->geometry()))
      << "the strip lies whole on the screen";
  main.form().show();
  std::string said;
  answer_next_box(&said);
  type(form, "Text11", "9");  // no such order
  enter();                    // the time
  enter();                    // the plant digit: re-route
  EXPECT_EQ(said, "예정 번호를 찾을수 없습니다. !!!");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(queue_bytes(Area::tickets), tickets);
  QTest::keyClick(keyboard_widget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_EQ(queue_bytes(Area::tickets), tickets);

  bool done = false;
  form = station::open_reroute_form(kit, *session, *shipping, state, 1, [&] { done = true; });
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // Order 2, the time passed over with Enter, then 4 as the plant digit, which ends with plant 2
  // selected. The first ticket stays and the new one, for order 2, becomes row 2.
  type(form, "Text11", "2");
  enter();
  QTest::keyClicks(keyboard_widget(), "4");
  enter();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_TRUE(done);
  EXPECT_EQ(table(Area::tickets).count(), 2u);
  EXPECT_EQ(table(Area::tickets).read(2).get(songjang::CODE), 2);
  EXPECT_EQ(state.selected_plant, 2);
  kit.message_line = nullptr;
}

TEST_F(StationForms, EnlargedTheTrucksOfTheDayGrowTheirStepWithinTheFormAndGiveTheRoomBack) {
  // The station's step is 390 pixels, the office's 400; a form with less room below bounds it.
  for (auto [role, room, step] : {std::tuple{model::Role::station, 600, 390},
                                  {model::Role::office, 600, 400},
                                  {model::Role::station, 300, 390}}) {
    SCOPED_TRACE(room);
    common::Session own(role, session->work);
    // The session made here is separate from the fixture's and reaches the same tickets through
    // the table's path.
    own.ws.open(4, session->at(Area::tickets).table().path(), "SONG");
    QWidget host;
    auto* grid = new QGridLayout(&host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* trucks = new common::TrucksPanel(kit, own, true, &host);
    auto* below = new QWidget(&host);
    // Leaves 100 pixels of the host to the trucks panel. The host's size is fixed, so the panel
    // can grow only over this widget and not by stretching the window.
    below->setFixedHeight(room - 100);
    grid->addWidget(trucks, 0, 0);
    grid->addWidget(below, 1, 0);
    host.setFixedSize(300, room);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QRect small = trucks->geometry();
    int grid_height = trucks->grid().height();
    // QRect::bottom() is the last row inside the panel, so room - 1 - bottom counts the free rows
    // below it. For a panel 100 high, bottom is 99: a room of 600 leaves 500 and the full step of
    // 390 fits, a room of 300 leaves 200 and bounds it.
    int grown = std::min(step, room - 1 - small.bottom());
    // Guards the cases themselves: the room of 300 must really cut the step short and the rooms of
    // 600 must not.
    EXPECT_EQ(grown < step, room < 400);
    auto* size = trucks->findChild<QPushButton*>("Command9");
    size->click();
    EXPECT_EQ(size->text(), "축소");
    EXPECT_EQ(trucks->geometry().top(), small.top());
    EXPECT_EQ(trucks->height(), small.height() + grown);
    EXPECT_EQ(trucks->grid().height(), grid_height + grown) << "the grid takes all of it";
    size->click();
    // Lets pending layout events run, so that the geometry compared is the settled one.
    QApplication::processEvents();
    EXPECT_EQ(size->text(), "확대");
    EXPECT_EQ(trucks->geometry(), small);
  }
}

TEST(SlotLists, AnInactiveListDrawsItsEntryInLightCyanOnItsOwnPurple) {
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  forms::Form form{kit, "dispo"};
  auto* lists = new station::SlotLists(form, true, &form);
  (new QVBoxLayout(&form))->addWidget(lists);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Where the entry stands, left of the drop-down arrow: RGB(128,255,255) on RGB(128,0,64) and
  // the blends of the two at the glyphs' edges, all of red 128; a shaded face pales them.
  QImage shot = lists->manual()->grab().toImage();
  // Counts over the left half, three pixels in from the border. Both colours have red 128, so a
  // blend keeps it too: halfway lies near (128,128,160). A red more than 4 away is foreign to
  // both, and high green with high blue marks the glyphs, without which an empty list would pass.
  int text = 0, off = 0;
  for (int y = 3; y < shot.height() - 3; ++y)
    for (int x = 3; x < shot.width() / 2; ++x) {
      QColor c = shot.pixelColor(x, y);
      off += std::abs(c.red() - 128) > 4;
      text += c.green() > 200 && c.blue() > 200;
    }
  EXPECT_EQ(off, 0) << "pixels of neither colour";
  EXPECT_GT(text, 0) << "the entry's digit";
}

TEST(SlotLists, ALeaveActsOnceOnTheEntryChosenAndOnNothingWhenNoneWas) {
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  forms::Form form{kit, "dispo"};
  auto* lists = new station::SlotLists(form, true, &form);
  auto* after = new QLineEdit(&form);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(lists);
  layout->addWidget(after);
  std::vector<std::string> did;
  lists->on_issue = [&](int plant, int slot) { did.push_back(fmt::format("issue {}-{}", plant, slot)); };
  // Stands in for the station's side of the list: notes the direction asked for and moves the
  // keyboard on, as the list leaves that to its owner.
  lists->from_manual = [&](bool forward) {
    did.push_back(forward ? "on" : "back");
    after->setFocus(Qt::OtherFocusReason);
  };
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QComboBox* list = lists->manual();
  auto double_click = [&] {
    // Sends the double-click alone, without the press that comes before it in real use; that press
    // would open the drop-down, a path tested further down.
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &e);
  };
  std::function<void()> tab = [&] { QTest::keyClick(list, Qt::Key_Tab); };
  std::function<void()> enter = [&] { QTest::keyClick(list, Qt::Key_Return); };
  std::function<void()> back = [&] { QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier); };
  std::function<void()> away = [&] { after->setFocus(Qt::OtherFocusReason); };
  std::function<void()> arrow = [&] { QTest::keyClick(list, Qt::Key_Down); };
  struct Case {
    const char* name;
    std::function<void()> choose;  ///< what the operator does in the list before leaving it
    std::function<void()> leave;
    // The calls expected, in order. Entries run through three slots of plant 1 and go on with
    // plant 2, so 3 gives 1-3 and 4 gives 2-1. An arrow after a typed digit moves on without
    // issuing.
    std::vector<std::string> did;
  } cases[] = {
      {"Tab, nothing chosen", nullptr, tab, {}},
      {"Enter, nothing chosen", nullptr, enter, {}},
      {"focus moved by code, nothing chosen", nullptr, away, {}},
      {"1 typed, then Tab", [&] { QTest::keyClicks(list, "1"); }, tab, {"issue 1-1"}},
      {"2 typed, then Enter", [&] { QTest::keyClicks(list, "2"); }, enter, {"issue 1-2"}},
      {"3 typed, then Shift+Tab", [&] { QTest::keyClicks(list, "3"); }, back, {"issue 1-3"}},
      {"4 typed, then focus moved by code", [&] { QTest::keyClicks(list, "4"); }, away, {"issue 2-1"}},
      {"1 typed, then an arrow", [&] { QTest::keyClicks(list, "1"); }, arrow, {"on"}},
      {"a double-click, then Tab", double_click, tab, {"issue 1-1"}},
  };

  for (const auto& c : cases) {
    // The case before has left the list, so the keyboard is put back. The record is cleared after
    // that, so that nothing noted on the way in counts for this case.
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus()) << c.name;
    did.clear();
    if (c.choose) c.choose();
    c.leave();
    // Time for anything the list puts off until after the key. The whole record is compared, so a
    // second issue arriving late would fail the case too.
    QTest::qWait(20);
    EXPECT_EQ(did, c.did) << c.name;
    EXPECT_FALSE(list->hasFocus()) << c.name << ": the list was left";
  }
  // A click opens the list to choose from, which is no leave; leaving after the choice acts on it.
  did.clear();
  QTest::mouseClick(list, Qt::LeftButton);
  QTest::qWait(50);
  EXPECT_EQ(did, std::vector<std::string>{}) << "nothing was chosen yet";
  ASSERT_TRUE(list->view()->isVisible());
  // The division is in whole numbers, so a frame of a few pixels around the rows does not change
  // the seven.
  EXPECT_EQ(list->view()->height() / list->view()->sizeHintForRow(0), 7) << "seven entries at a time";
  // The choice is made by keys in the drop-down's own view, and the Tab then goes to the list,
  // whose leaving issues the entry.
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  QTest::keyClick(list, Qt::Key_Tab);
  QTest::qWait(20);
  EXPECT_EQ(did, std::vector<std::string>{"issue 1-2"});
  // A double-click: its first click opens the drop-down, which takes the second, over the list (as
  // a press when the drop-down came up in time, else as the double-click itself).
  for (auto second : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    did.clear();
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::qWait(50);
    QWidget* drop_down = list->view()->parentWidget();
    ASSERT_TRUE(drop_down->isVisible());
    QPoint over_list = list->mapToGlobal(QPoint(5, 5));
    // An open drop-down receives the mouse even when the pointer is over the list. The position is
    // therefore given in the drop-down's coordinates, while the global one still lies on the list.
    QMouseEvent e(second, drop_down->mapFromGlobal(QPointF(over_list)), QPointF(over_list), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(drop_down, &e);
    QTest::qWait(20);
    // The entry issued before this loop was 1-2, yet the double-click gives 1-1: the earlier
    // choice does not carry over.
    EXPECT_EQ(did, std::vector<std::string>{"issue 1-1"}) << second;
    EXPECT_FALSE(drop_down->isVisible());
    QTest::keyClick(list, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(did, std::vector<std::string>{"issue 1-1"}) << "leaving then acts no more";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Widgets need a QApplication, so it exists before any test runs. It takes Qt's own options out
  // of argv first and leaves the rest to GoogleTest.
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
