// The correction list and the ticket form as the operator meets them on a plant with tickets:
// each correction by its key and by its button, the refusals, nothing done without a ticket, and
// corrected and arbitrary tickets printed in both printer modes.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "common/model/baehap.h"
#include "common/model/ger.h"
#include "common/model/hoching.h"
#include "common/model/hyun.h"
#include "common/model/song_prt.h"
#include "common/model/songjang.h"
#include "common/screens/correction_list.h"
#include "common/screens/pickers.h"
#include "common/screens/quiet_main_form.h"
#include "common/screens/theme.h"
#include "common/screens/ticket_form.h"
#include "platform/forms/bound_box.h"
#include "platform/forms/box.h"
#include "platform/forms/kit.h"
#include "tests/station/rules/plant.h"
#include "tests/support/message_box.h"
#include "tests/support/run.h"

namespace fs = std::filesystem;
using namespace common;
using model::Area;
using testing_support::answer_next_box;
using testing_support::keyboard_widget;
using text::Decimal;

namespace {

/// A main form whose schedule stands on a row, as the station's does: its totals take that row
/// for the current order.
class StandingMainForm : public common::QuietMainForm {
 public:
  StandingMainForm(forms::Kit& kit, Session& session) : QuietMainForm(kit, "dispo"), session_(session) {}
  // Copies the row the form stands on into the session, so code that refreshes the totals also
  // changes the session's current order.
  void tot_yejung() override { session_.pick.recpos = standing; }
  // Moves only the form's row; the session follows at the next tot_yejung. A correction that asks
  // for the totals without showing the ticket's order first would leave the session on the old
  // one.
  void show_order(store::RecNo order) override { standing = order; }
  store::RecNo standing = 1;

 private:
  Session& session_;
};

// Puts the screens on top of the plant fixture, which supplies the session, tables, orders and
// printed output. Kit, main form and pickers are each built from the ones before, so their order
// of declaration must stay. A quit request during a test is reported as a failure.
class CorrectionsTest : public testing::Test, public PlantFixture {
 protected:
  forms::Kit kit{"dispo", [] { ADD_FAILURE() << "quit"; }};
  StandingMainForm main{kit, *session};
  std::unique_ptr<Pickers> pickers = make_pickers(kit, *session, main);
  // Becomes null when the list is destroyed, which is how the tests notice that it has closed.
  QPointer<CorrectionList> list;

  CorrectionsTest() {
    for (Area a : {Area::print_own, Area::trucks, Area::customers, Area::sites, Area::mixes, Area::aggregates,
                   Area::cements})
      session->open(a);
    // Order 2 differs from order 1 in its customer, so typing customer 100500 on a ticket of order
    // 1 is enough to send it to order 2.
    orders({{.code = 1, .ye = "100"}, {.code = 2, .scode = "100500", .ye = "50"}});
    // The masters of the orders' codes: a code left in a box that matches nothing opens a picker.
    for (const char* code : {"100231", "100500"})
      table(Area::customers).append([&](store::Row& r) {
        r[ger::GCODE] = std::string(code);
        // The fourth character tells the two codes apart: it is 5 in 100500 and 2 in 100231.
        r[ger::GERAE] = std::string(code[3] == '5' ? "새터산업개발" : "(주)한빛종합건설");
      });
    table(Area::mixes).append([](store::Row& r) {
      r[baehap::BCODE] = std::string("1-240");
      r[baehap::TYPE] = std::string("25-240-15");
    });
    table(Area::sites).append([](store::Row& r) {
      r[hyun::HCODE] = std::string("0412");
      r[hyun::HYUNJANG] = std::string("판교 제2테크노밸리 신축공사");
    });
    main.form().show();
  }
  // Runs before the members are destroyed, so a list still open is closed while the main form,
  // pickers and kit it was opened with exist.
  ~CorrectionsTest() override {
    if (list) list->close();
  }

  // Loads the truck for the order with this code and ships it by hand. The tests count on 7 m³ for
  // a load: two tickets bring the order's CH to 14.
  void issue(int code, const std::string& truck) {
    int slot = load(1, code, truck);
    shipping->by_hand(1, slot, station::Road::confirm_offline);
  }
  // Waits until the window is exposed, because the tests send keys to whichever widget has the
  // keyboard.
  void open_list() {
    list = open_correction_list(kit, *session, main, *pickers, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  }
  // Reads the record from the table each time, so the checks see what was stored and not what the
  // grid shows.
  store::Row ticket(store::RecNo n) { return table(Area::tickets).read(n); }
  /// Presses `key` in the list, answering its question with `yes`; returns what was asked.
  std::string key(Qt::Key k, bool yes = true) {
    std::string asked;
    // Must be set up before the key is sent, since the question comes up while the key is being
    // handled. With no question the returned text stays empty.
    answer_next_box(&asked, yes);
    QTest::keyClick(keyboard_widget(), k);
    return asked;
  }
  /// F4 answered "예": the ticket form for the corrected ticket, once it has the keyboard.
  QPointer<QWidget> correct_by_f4() {
    key(Qt::Key_F4);
    QPointer<QWidget> form;
    // The form is not handed back by the key, so it is looked for among the visible top-level
    // windows by its object name.
    for (auto* w : QApplication::topLevelWidgets())
      if (w->objectName() == "kuvo_song" && w->isVisible()) form = w;
    // ADD_FAILURE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a pointer.
    if (form && !QTest::qWaitForWindowActive(form)) ADD_FAILURE() << "the ticket form has no keyboard";
    return form;
  }
  // The same as key(), but through a button of the list, so a correction can be checked both ways
  // with the same expectations.
  std::string button(const char* name, bool yes = true) {
    std::string asked;
    answer_next_box(&asked, yes);
    list->findChild<QPushButton*>(name)->click();
    return asked;
  }
};

TEST_F(CorrectionsTest, EachCorrectionByKeyAndByButtonOnTheTicketUnderTheCursor) {
  issue(1, "5841");
  issue(1, "5842");
  open_list();
  // The main form takes no input while the list is open; the end of the test checks that closing
  // gives it back.
  EXPECT_FALSE(main.form().input_enabled());
  EXPECT_EQ(list->grid().current_recno(), 2u) << "on the ticket issued last";
  EXPECT_EQ(key(Qt::Key_Delete), "삭제 하시겠습니까?");
  EXPECT_EQ(ticket(2).get(songjang::CHEK_CONT), "삭제");
  // Deleting one of two 7 m³ tickets takes the order from 14 to 7 and its count from 2 to 1.
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(7));
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
  // The box that answers F3 here is a refusal and not the reissue question; key() catches its text
  // all the same.
  EXPECT_EQ(key(Qt::Key_F3), "삭제된 송장입니다. 먼저 복구하세요.") << "a deleted ticket is not reissued";
  EXPECT_EQ(ticket(2).get(songjang::CHEK_CONT), "삭제");
  EXPECT_EQ(button("Command2"), "복구 하시겠습니까?");
  EXPECT_EQ(ticket(2).get(songjang::CHEK_CONT), "");
  // After restoring, the ticket itself has no status word, while the list's copy says 복구. The two
  // tables are meant to differ here.
  EXPECT_EQ(table(Area::ticket_scratch).read(2).get(songjang::CHEK_CONT), "복구");
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(14));
  EXPECT_EQ(key(Qt::Key_F5), "호기 수정 하시겠습니까?");
  // The change of plant is a switch between 1 and 2, which is why the button press that follows
  // brings back 1.
  EXPECT_EQ(ticket(2).get(songjang::BNO), "2");
  button("Command6");
  EXPECT_EQ(ticket(2).get(songjang::BNO), "1") << "twice brings the plant back";
  EXPECT_EQ(ticket(2).get(songjang::CHEK_CONT), "호기");
  EXPECT_EQ(button("Command7"), "탕수 수정 하시겠습니까?");
  EXPECT_EQ(ticket(2).get(songjang::CHEK), 6);
  // Leaves ticket 2 with its corrections and goes on with ticket 1, which has none yet.
  QTest::keyClick(keyboard_widget(), Qt::Key_Up);
  // Issuing may have printed already, so the reissue is measured as one more than this count.
  auto printed = pdfs().size();
  EXPECT_EQ(key(Qt::Key_F3), "재발행 하시겠습니까?");
  EXPECT_EQ(ticket(1).get(songjang::CHEK_CONT), "재발");
  ASSERT_EQ(pdfs().size(), printed + 1);
  EXPECT_EQ(pdfs().back().filename(), "SONG30-0001.pdf");
  // With printing off the reissue is still carried out, but the number of printed files must not
  // grow.
  session->issue.print = false;
  button("Command4");
  EXPECT_EQ(pdfs().size(), printed + 1) << "printing off: recorded only";
  // Answered with no: the status word stays as the reissue left it, and the order keeps its 14 m³.
  key(Qt::Key_Delete, false);
  EXPECT_EQ(ticket(1).get(songjang::CHEK_CONT), "재발") << "아니오 changes nothing";
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(14));
  QTest::keyClick(keyboard_widget(), Qt::Key_Escape);
  // The list may be destroyed only after the key has been handled, so the check waits for the
  // pointer to become null.
  EXPECT_TRUE(QTest::qWaitFor([&] { return list.isNull(); }));
  EXPECT_TRUE(main.form().input_enabled());
  // The mark for a correction in progress must not outlive the list.
  EXPECT_FALSE(session->issue.corrected);
}

TEST_F(CorrectionsTest, CtrlPNotesEachColumnsNumberAndWidthAndShowsTheSame) {
  issue(1, "5841");
  open_list();
  std::string said;
  answer_next_box(&said);
  QTest::keyClick(keyboard_widget(), Qt::Key_P, Qt::ControlModifier);
  // Opened in binary mode so that the carriage returns ending the lines are compared as written.
  std::ifstream in(session->local("REPORT1.DOC"), std::ios::binary);
  std::string note(std::istreambuf_iterator<char>(in), {});
  std::string lines;
  // Builds the expected note from the widths the grid really has. A width of 72 in the first
  // column gives " 1 : " followed by "  72" and a carriage return; the number takes two places and
  // the width four, so a width may have at most four digits.
  for (int k = 0; k < 21; ++k) {
    std::string width = std::to_string(list->grid().columnWidth(k));
    lines += (k < 9 ? " " : "") + std::to_string(k + 1) + " : " + std::string(4 - width.size(), ' ') + width +
             "\r";
  }
  EXPECT_EQ(note, lines);
  // The message shows the same text as the file, down to the padding.
  EXPECT_EQ(said, lines);
}

TEST_F(CorrectionsTest, TheMarkedTicketStaysAmberInTheSortedColumnsAndTheOrdersAreIndexFiles) {
  // Issued out of truck order on purpose: ticket 1 is truck 5843, ticket 2 is 5841 and ticket 3 is
  // 5842, so sorting by truck gives 2, 3, 1.
  for (const char* truck : {"5843", "5841", "5842"}) issue(1, truck);
  open_list();
  auto* h = list->grid().horizontalHeader();
  // Clicks five pixels inside the header of column 11. The viewport position takes scrolling into
  // account, so the click lands there even if the grid has been moved sideways.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(11) + 5, 5));  // 차번
  EXPECT_EQ(list->grid().current_recno(), 2u) << "truck 5841 on the top line";
  auto* model = list->grid().model();
  // Asks the model for the colour instead of reading pixels, so the result does not depend on how
  // the window is painted.
  auto colour = [&](int line, int column) {
    return model->data(model->index(line, column), Qt::BackgroundRole).value<QColor>();
  };
  auto bold = [&](int line, int column) {
    return model->data(model->index(line, column), Qt::FontRole).value<QFont>().bold();
  };
  EXPECT_EQ(colour(0, 11), theme::marked_row) << "over the sorted column's yellow";
  EXPECT_EQ(colour(0, 0), theme::marked_row) << "over the white of the column sorted before";
  EXPECT_EQ(colour(1, 11), theme::sorted_column);
  EXPECT_EQ(colour(1, 0), QColor(Qt::white)) << "송장No stopped ordering the list";
  // Columns never sorted by show the rows' blue, sortable or not; every cell is bold.
  for (int column : {3, 5, 8, 12, 14, 21}) {
    EXPECT_EQ(colour(1, column), theme::list_row) << column;
    EXPECT_TRUE(bold(1, column)) << column;
  }
  EXPECT_TRUE(bold(1, 0));

  // The list's orders are index files beside the copy, as an outside reader walks them.
  auto walked = [&](const char* idx) {
    // Dumps the index file with a separate program, so the check does not rest on the code that
    // wrote it.
    std::string file = session->local(std::string("SODBF\\") + idx + ".IDX").string();
    std::istringstream in(testing_support::run({"/usr/bin/index_dump", "--type=char", file, "-"}).out);
    std::vector<int> out;
    // A dumped line ends in the record number, so the part after the last space is taken: "5841 2"
    // gives 2.
    for (std::string line; std::getline(in, line);)
      out.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
    return out;
  };
  // Each of these orders must hold the three tickets; their sequence is checked only for the two
  // indexes that follow.
  for (const char* idx :
       {"A_IDX", "B_IDX", "C_IDX", "D_IDX", "E_IDX", "F_IDX", "O_IDX", "P_IDX", "G_IDX", "I_IDX"})
    EXPECT_EQ(walked(idx).size(), 3u) << idx;
  EXPECT_EQ(walked("H_IDX"), (std::vector<int>{2, 3, 1}));
  // The cursor is still on ticket 2, so this moves it to plant 2. In the order by plant it then
  // falls behind tickets 1 and 3, which stay on plant 1.
  key(Qt::Key_F5);  // ticket 2 to plant 2
  EXPECT_EQ(walked("T_IDX"), (std::vector<int>{1, 3, 2})) << "kept current by the corrections";
}

TEST_F(CorrectionsTest, WithNoTicketYetNoKeyOrButtonAsksOrChangesAnything) {
  open_list();
  EXPECT_EQ(list->grid().model()->rowCount(), 0);
  // No answer is prepared for these keys or for the buttons below, because on an empty list none
  // of them may open a question.
  for (Qt::Key k :
       {Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6})
    QTest::keyClick(list->grid().viewport(), k);
  for (int b = 1; b <= 7; ++b) list->findChild<QPushButton*>(QString("Command%1").arg(b))->click();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question was asked";
  EXPECT_EQ(table(Area::tickets).count(), 0u);
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(0));
  EXPECT_TRUE(list->isVisible());
}

// Runs the correction twice, first for ticket 2 with the Windows printer and then for ticket 1
// with the text printer. Both tickets start on order 1 and must end on order 2 with 5 m³, keeping
// their own numbers.
TEST_F(CorrectionsTest, ACorrectedTicketMovesToTheOrderOfItsCustomerAndIsPrintedInBothPrinterModes) {
  issue(1, "5841");
  issue(1, "5842");
  open_list();
  for (store::RecNo n : {2u, 1u}) {  // the list stands on the last ticket, then Up
    bool dos = n == 1;
    session->config.prt_use = dos ? "DOS" : "WINDOWS";
    session->issue.print = !dos;  // the text page goes out even with printing off
    if (dos) QTest::keyClick(keyboard_widget(), Qt::Key_Up);
    // Put back to order 1 because the round before left the form on order 2; otherwise the later
    // check for 2 would pass without the schedule having moved.
    main.standing = 1;
    QPointer<QWidget> form = correct_by_f4();
    ASSERT_TRUE(form);
    // The list is blocked while the ticket form is open and must accept input again once the form
    // has closed.
    EXPECT_FALSE(list->input_enabled());
    auto* customer = form->findChild<forms::Box*>("Text2");
    QTest::mouseClick(customer, Qt::LeftButton);
    QTest::keyClicks(customer, "100500");
    QTest::keyClick(customer, Qt::Key_Tab);  // left: looked up
    EXPECT_EQ(form->findChild<forms::Box*>("Text3")->value(), "새터산업개발");
    auto* volume = form->findChild<forms::Box*>("Text10");
    QTest::mouseClick(volume, Qt::LeftButton);
    QTest::keyClicks(volume, "5");
    QTest::keyClick(volume, Qt::Key_Tab);
    QTest::keyClicks(form->findChild<forms::Box*>("Text27"), "77");  // its number is the stored one
    // Counts taken just before printing, so that each round checks only its own output.
    auto pages = lpt().size(), printed = pdfs().size();
    std::string asked;
    answer_next_box(&asked);
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(asked, "송장 인쇄 하시겠습니까?");
    // The form closes by itself after a corrected ticket, perhaps only after the click has
    // returned, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); })) << "a corrected ticket closes the form";
    EXPECT_TRUE(list->input_enabled());
    EXPECT_EQ(ticket(n).get(songjang::CODE), 2);
    EXPECT_EQ(ticket(n).get(songjang::LUBE), Decimal(5));
    // The 77 typed into the number box has no effect on the stored ticket.
    EXPECT_EQ(ticket(n).get(songjang::CONO), static_cast<int>(n));
    EXPECT_EQ(ticket(n).get(songjang::CHEK_CONT), "수정");
    EXPECT_EQ(table(Area::print_own).read(1).get(song_prt::CONO), static_cast<int>(n)) << "as printed";
    EXPECT_EQ(session->pick.recpos, 2u) << "the schedule stands on the ticket's order";
    EXPECT_EQ(main.standing, 2u);
    // The printer mode decides where the page goes: text mode adds to the printer output and makes
    // no PDF, the other makes exactly one PDF.
    if (dos) {
      EXPECT_GT(lpt().size(), pages);
      EXPECT_EQ(pdfs().size(), printed);
    } else {
      ASSERT_EQ(pdfs().size(), printed + 1);
      EXPECT_EQ(pdfs().back().filename(), "SONG30-0001.pdf");
    }
  }
  // Both tickets have left, so order 1 is back to nothing, and order 2 has two loads of 5 m³,
  // which make 10.
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(0));
  EXPECT_EQ(order(1).get(yejung::NUGE), 0);
  EXPECT_EQ(order(2).get(yejung::CH), Decimal(10));
  EXPECT_EQ(order(2).get(yejung::NUGE), 2);
}

TEST_F(CorrectionsTest, ACorrectedTicketOfAnOrderWithoutASiteCodeStaysOnThatOrder) {
  // Emptied before the ticket is issued, so the ticket too comes from an order without a site
  // code.
  table(Area::schedule).update(1, [](store::Row& r) { r[yejung::HCODE] = std::string(); });
  issue(1, "5841");
  // Taken before the correction, to show that failing to match a site does not lead to a new order
  // being added.
  auto orders_before = table(Area::schedule).count();
  open_list();
  QPointer<QWidget> form = correct_by_f4();
  ASSERT_TRUE(form);
  auto* volume = form->findChild<forms::Box*>("Text10");
  QTest::mouseClick(volume, Qt::LeftButton);
  QTest::keyClicks(volume, "5");
  QTest::keyClick(volume, Qt::Key_Tab);
  answer_next_box();  // "송장 인쇄 하시겠습니까?"
  form->findChild<QPushButton*>("Command1")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
  EXPECT_EQ(table(Area::schedule).count(), orders_before) << "no new order";
  EXPECT_EQ(ticket(1).get(songjang::CODE), 1);
  // The 7 m³ first issued are taken off and the corrected 5 put on: 7 - 7 + 5 = 5, with the count
  // still 1.
  EXPECT_EQ(order(1).get(yejung::CH), Decimal(5)) << "order 1 has the corrected volume back";
  EXPECT_EQ(order(1).get(yejung::NUGE), 1);
}

TEST_F(CorrectionsTest, ACorrectionWithoutItsTicketSaysSoAndWritesNothing) {
  issue(1, "5841");
  // Opens the books and fills the print buffer directly instead of going through the list, since
  // the list could only offer a ticket that exists.
  open_correction_books(*session);
  copy_to_buffer(table(Area::print_own), ticket(1));
  session->issue.so_pos = 2;  // no such ticket
  // The records are kept as raw bytes, so a change in any field would show, not only in those a
  // correction normally touches.
  auto tickets = table(Area::tickets).read(1).bytes();
  auto schedule = table(Area::schedule).read(1).bytes();
  std::string reported;
  QPointer<TicketForm> form =
      open_ticket_form(kit, *session, main, *pickers, TicketMode::corrected,
                       {.owner = main.form(), .report = [&](const std::string& t) { reported = t; }});
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  auto pdfs_before = pdfs().size();
  std::string said;
  answer_next_box();
  // Two boxes follow one another within the single click: the print question, then the refusal.
  // The second answer is set up by a timer after 400 ms, so that it meets the second box and not
  // the first; the timer fires while a box is waiting.
  QTimer::singleShot(400, [&] { answer_next_box(&said); });
  form->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(said, "고칠 송장을 찾을 수 없어 아무것도 저장하지 않았습니다.");
  EXPECT_EQ(reported, "") << "nothing is printed";
  EXPECT_EQ(pdfs().size(), pdfs_before);
  EXPECT_EQ(table(Area::tickets).count(), 1u);
  EXPECT_EQ(table(Area::tickets).read(1).bytes(), tickets);
  EXPECT_EQ(table(Area::schedule).read(1).bytes(), schedule);
  // After the refusal the form stays open with what was typed, unlike after a correction that went
  // through.
  EXPECT_TRUE(form->isVisible());
  form->close();
}

TEST_F(CorrectionsTest, TheShipperTypedIsInTheTicketSettingsAtOnce) {
  issue(1, "5841");
  copy_to_buffer(table(Area::print_own), ticket(1));  // codes that the boxes left find
  QPointer<TicketForm> form = open_ticket_form(kit, *session, main, *pickers, TicketMode::arbitrary,
                                               {.owner = main.form(), .report = [](const std::string&) {}});
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  auto* shipper = form->findChild<forms::BoundBox*>("Text1");
  QTest::mouseClick(shipper, Qt::LeftButton);
  // Selects the old text so that the typing replaces it instead of adding to it.
  shipper->selectAll();
  QTest::keyClicks(shipper, "LEE");
  // Checked before the box is left: the write happens while typing, not on Tab or on closing.
  EXPECT_EQ(table(Area::ticket_settings).read(1).get(hoching::SHIPPER), "LEE") << "still in the box";
  // Position 3 is right behind "LEE". Filling the box again after each write could move the cursor
  // and scramble the next letters.
  EXPECT_EQ(shipper->cursorPosition(), 3) << "the cursor stays where typing left it";
  // Hangul through the input method: a syllable being composed is not cut off by the write.
  auto compose = [&](const char* committed, const char* composing) {
    // Builds one input method event with both parts: the text that is finished and the text still
    // being composed.
    QInputMethodEvent e(QString::fromUtf8(composing), {});
    e.setCommitString(QString::fromUtf8(committed));
    QApplication::sendEvent(shipper, &e);
  };
  // Only the finished syllable may reach the table while the next one is still being composed.
  compose("김", "ㅊ");
  EXPECT_EQ(table(Area::ticket_settings).read(1).get(hoching::SHIPPER), "LEE김");
  // Finishes the syllable begun in the event before. It arrives whole behind the first only if the
  // write in between left the composition alone.
  compose("철", "");
  EXPECT_EQ(shipper->text().toStdString(), "LEE김철");
  EXPECT_EQ(table(Area::ticket_settings).read(1).get(hoching::SHIPPER), "LEE김철");
  form->close();
}

TEST_F(CorrectionsTest, AnArbitraryTicketPrintsInBothPrinterModesAndChangesNoDayFile) {
  issue(1, "5841");
  copy_to_buffer(table(Area::print_own), ticket(1));  // what the last ticket left in the buffer
  // Kept for the end of the test, where the order's record must still be the same to the byte.
  auto before = table(Area::schedule).read(1).bytes();
  for (bool dos : {false, true}) {
    session->config.prt_use = dos ? "DOS" : "WINDOWS";
    session->issue.print = !dos;  // the text page goes out even with printing off
    std::string reported;
    // Opened anew in each round, because the printer mode is changed between them and the round
    // ends by closing the form.
    QPointer<TicketForm> form =
        open_ticket_form(kit, *session, main, *pickers, TicketMode::arbitrary,
                         {.owner = main.form(), .report = [&](const std::string& t) { reported = t; }});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_FALSE(main.form().input_enabled());
    auto* kind = form->box("Text16");
    QTest::mouseClick(kind, Qt::LeftButton);
    // The 5 is not kept: on leaving, the box holds 1.
    QTest::keyClicks(kind, "5");
    QTest::keyClick(kind, Qt::Key_Tab);
    EXPECT_EQ(kind->value(), "1");
    auto pages = lpt().size(), printed = pdfs().size();
    answer_next_box();
    form->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(reported, "타사송장 인쇄완료");
    if (dos) {
      EXPECT_GT(lpt().size(), pages);
    } else {
      ASSERT_EQ(pdfs().size(), printed + 1);
      // Arbitrary tickets use SONG31, while corrected and reissued ones come out as SONG30.
      EXPECT_TRUE(pdfs().back().filename().string().starts_with("SONG31"));
    }
    EXPECT_TRUE(form->isVisible()) << "an arbitrary ticket leaves the form open for the next";
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
    EXPECT_TRUE(main.form().input_enabled());
    // The mark for arbitrary tickets must be gone once the form has closed, so that it does not
    // carry over to the next ticket.
    EXPECT_FALSE(session->issue.arbitrary);
  }
  // Still just the one ticket issued at the start: printing two arbitrary ones has added none.
  EXPECT_EQ(table(Area::tickets).count(), 1u);
  EXPECT_EQ(table(Area::schedule).read(1).bytes(), before);
}

}  // namespace

int main(int argc, char** argv) {
  // The application object must exist before a test creates a widget. It is built first and
  // removes the Qt options from the arguments; GoogleTest then takes its own.
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
