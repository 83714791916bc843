// The phone book's real form on a real display, dialling a stand-in modem on a pty.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <map>

#include "phonebook/rules/book.h"
#include "phonebook/rules/call_log.h"
#include "phonebook/screens/contacts_page.h"
#include "phonebook/screens/dial_page.h"
#include "phonebook/screens/log_page.h"
#include "phonebook/screens/number_chooser.h"
#include "phonebook/screens/speed_dial_group.h"
#include "phonebook/screens/telbook.h"
#include "phonebook/screens/telbook_form.h"
#include "platform/forms/grid.h"
#include "platform/forms/kit.h"
#include "platform/store/table.h"
#include "tests/phonebook/fixture.h"
#include "tests/phonebook/stand_in_modem.h"

using namespace phonebook;
using namespace std::chrono_literals;
using phonebook_test::Contact;

namespace {

/// Presses the button named `button` of the next message box, once one shows.
void answer_box(const char* button, int tries = 60) {
  // Call this before the action that opens the box: a modal box holds its caller in an event loop
  // of its own, and the timer fires inside that loop. It looks every 50 ms, 61 times by default,
  // so it gives up without a word after about three seconds.
  QTimer::singleShot(50, [button, tries] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        // `button` is the object name of the push button, not the text on it.
        box->findChild<QPushButton*>(button)->click();
        return;
      }
    if (tries > 0) answer_box(button, tries - 1);
  });
}

// qWaitFor runs the event loop between its looks, so timers, paints and queued events go on during
// the wait.
bool wait_for(const std::function<bool()>& done, int ms = 5000) { return QTest::qWaitFor(done, ms); }

/// Answers "예" (or "확인" to a notice) to every message box that shows while it lives, and keeps
/// their texts.
class SayYes {
 public:
  SayYes() {
    // The lambda captures this. timer_ is a member, so the connection ends together with the
    // object.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          // The text is read before the click, which may close the box.
          texts.push_back(box->text().toStdString());
          // A question is answered by its "yes" button; a box without one is taken for a notice
          // and gets "ok".
          auto* yes = box->findChild<QPushButton*>("yes");
          (yes ? yes : box->findChild<QPushButton*>("ok"))->click();
        }
    });
    timer_.start(30);
  }
  std::vector<std::string> texts;

 private:
  QTimer timer_;
};

/// Spells every file and folder of the phone book in capitals, as an old plant's disk has them.
void capitalise(const std::filesystem::path& dir) {
  // toupper is undefined for negative values, and a plain char may be negative, hence the cast to
  // unsigned char.
  auto upper = [](std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  // The files inside "tables" are renamed first, while the folder still has its lower-case name.
  // The second pass then turns the folder itself into "TABLES".
  for (const std::filesystem::path& folder : {dir / "tables", dir})
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      std::string name = e.path().filename().string();
      // Hidden entries and site.ini keep their spelling.
      if (name.find('.') == 0 || name == "site.ini") continue;
      // In the top folder just the zqpphone files and "tables" change. Other folders, such as
      // "kestal", stay in lower case.
      if (folder == dir && (name.starts_with("zqpphone") || name == "tables"))
        std::filesystem::rename(e.path(), dir / upper(name));
      else if (folder != dir)
        std::filesystem::rename(e.path(), folder / upper(name));
    }
}

class Telbook : public testing::Test {
 protected:
  testing_support::TempDir dir;
  StandInModem modem;
  // Reaching the kit's quit callback fails the test but does not stop it.
  forms::Kit kit{"rkuvo", [] { ADD_FAILURE() << "quit"; }};
  std::unique_ptr<Book> book;
  std::unique_ptr<SiteModemLine> line;
  std::unique_ptr<TelbookForm> form;

  void SetUp() override {
    phonebook_test::install(dir.path(), modem.device());
    // This is the phone book's own number. It comes back as the callback in pager strings and as
    // MYTEL in the call log.
    store::Table::open(dir / "tables/qmxphone.dbf")->append([](store::Row& r) {
      r[qmxphone::PHONE] = std::string("031-555-0100");
    });
    // The order fixes the record numbers 1 to 4 that tests pass to go() and read(). Record 1 has
    // two telephone numbers and a mobile, record 2 a pager with vms 1, and records 3 and 4 a
    // telephone number alone.
    for (const Contact& c :
         std::initializer_list<Contact>{{.name = "김서연",
         .company = "동해레미콘",
         .tel = "02-555-1234, 010-5555-7788",
         .cellular = "010-5555-7788"},
                                        {.name = "탁준영",
                                        .company = "대성산업",
                                        .tel = "041-555-7007",
                                        .pager = "012-555-7007",
                                        .vms = 1},
                                        {.name = "강민호", .company = "", .tel = "031-555-2101"},
                                        {.name = "나현우", .tel = "031-555-4410"}})
      phonebook_test::add_contact(dir.path(), c);
    // Group 1 covers three kinds of button: NAME1 is a contact's name, NAME2 belongs to no
    // contact, and NAME3 is left empty.
    auto group = store::Table::open(dir / "tables/grphone1.dbf");
    group->update(1, [](store::Row& r) {
      r[grphone::GR_CODE] = std::string("거래처");
      r[store::Field<std::string>("NAME1")] = std::string("김서연");
      r[store::Field<std::string>("NAME2")] = std::string("최");
    });
  }
  // The form works on the book, so it is destroyed before it.
  void TearDown() override {
    form.reset();
    book.reset();
  }
  // May be called again within a test; each call reads site.ini and the tables afresh and builds a
  // new form.
  void open() {
    form.reset();  // a form opened before goes before its tables
    book = std::make_unique<Book>(host::Site::read(dir.path()));
    line = std::make_unique<SiteModemLine>(host::Site::read(dir.path()));
    // Short times keep the tests quick, yet 400 ms of waiting for a reply leaves room to act in
    // the middle of a call.
    PanelTimes times{.modem = {.reply = 400ms}, .busy_notice = 0.2, .confirm_notice = 0.3};
    form = std::make_unique<TelbookForm>(kit, *book, *line, times);
    form->show();
    // ASSERT returns from open() only; the calling test carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  /// The control of that name on the page shown, else anywhere on the form.
  template <class T>
  T* find(const char* name) {
    // The page shown goes first because a name can occur on more than one page: cmdCall is both on
    // the dial page and on the call log page. When nothing is found the failure is recorded and
    // null is returned.
    T* w = form->pages().currentWidget()->findChild<T*>(name);
    if (!w) w = form->findChild<T*>(name);
    EXPECT_TRUE(w) << name;
    return w;
  }
  // The click is handled before this returns. For a button that dials, that includes the whole
  // wait for the modem, so tests can check the result on the next line.
  void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
  // Opens the file anew, so the tests see what was written to the table and not what the form
  // holds.
  std::vector<store::Row> log() { return store::Table::open(dir / "tables/qmxrec.dbf")->rows(); }
  // The dial string follows the set-up commands, so after a call it is the last command. Empty
  // means the modem got nothing.
  std::string dialled() {
    auto c = modem.commands();
    return c.empty() ? std::string() : c.back();
  }
};

TEST_F(Telbook, ASpeedDialButtonDialsItsContactsFirstNumberWhileTheWindowPaints) {
  open();
  // Pages count from 0: contacts, settings, call log, search, dial. Groups and their buttons count
  // from 1, like the tables grphone1 onwards and the fields NAME1 onwards.
  form->pages().setCurrentIndex(4);
  SpeedDialGroup& group = form->dial_page().group(1);
  EXPECT_EQ(group.title().text(), "거래처");
  QPushButton& kim = group.button(1);
  QTest::mouseMove(&kim);
  // The tip is looked up when the pointer arrives, so it has to be waited for. It lists both
  // numbers of the contact, although the click below dials just the first.
  ASSERT_TRUE(wait_for([&] { return !kim.toolTip().isEmpty(); }));
  EXPECT_EQ(kim.toolTip(), "전화번호 : 02-555-1234, 010-5555-7788 , 회사 : 동해레미콘");
  QTest::mouseMove(&group.button(2));
  ASSERT_TRUE(wait_for([&] { return !group.button(2).toolTip().isEmpty(); }));
  EXPECT_EQ(group.button(2).toolTip(), "등록이 되지 않은 이름입니다.");
  QTest::mouseMove(&group.button(3));
  ASSERT_TRUE(wait_for([&] { return group.button(3).toolTip() == "미사용중입니다."; }));

  // While the dialler waits for a busy line, the count line repaints for a timer.
  int paints = 0, ticks = 0;
  // Counts paint events. Returning false passes each event on to the label, which still paints
  // itself.
  struct PaintCount : QObject {
    int& n;
    PaintCount(int& n) : n(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  } counter(paints);
  form->count_label().installEventFilter(&counter);
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { form->count_label().setText(QString::number(++ticks)); });
  // At one tick each 40 ms, the 400 ms wait has room for about ten new texts, so asking for five
  // paints leaves a margin for a slow machine.
  tick.start(40);
  QTest::mouseMove(&kim);
  // The call runs inside this click. The modem is silent by default, so the wait lasts its full
  // time, and ticks are handled only if the dialler keeps the event loop running.
  QTest::mouseClick(&kim, Qt::LeftButton);
  tick.stop();
  EXPECT_GE(paints, 5) << "the window kept painting";
  EXPECT_EQ(dialled(), "ATDT02-555-1234\r");
  EXPECT_FALSE(form->chooser().isVisible());
  EXPECT_FALSE(form->panel().isVisible());
  EXPECT_TRUE(find<QPushButton>("cmdRedial")->isEnabled());
  auto records = log();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].get(qmxrec::NAME), "김서연");
  EXPECT_EQ(records[0].get(qmxrec::COMPANY), "동해레미콘");
  // The log holds the one number that was dialled, not the contact's whole list.
  EXPECT_EQ(records[0].get(qmxrec::OTHERTEL), "02-555-1234");
}

TEST_F(Telbook, ASpeedDialButtonTakesATypedNameOnlyWhenAContactHasIt) {
  open();
  form->pages().setCurrentIndex(4);
  SpeedDialGroup& group = form->dial_page().group(1);
  QPushButton& button = group.button(3);
  QLineEdit& editor = group.editor();
  // Opens the button's text box if it is not open yet, types the name and leaves with Enter.
  // `answer` names the button to press in the question that Enter brings up; null means that no
  // question is expected.
  auto type_and_leave = [&](const char* name, const char* answer) {
    if (!editor.isVisible()) QTest::mouseClick(&button, Qt::RightButton);
    ASSERT_TRUE(editor.isVisible());
    ASSERT_TRUE(group.names().isVisible());
    EXPECT_EQ(editor.pos(), button.pos());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    editor.setFocus();
    editor.selectAll();
    // The old text is deleted by a key of its own because keyClicks with an empty name sends
    // nothing and would leave it standing.
    QTest::keyClick(&editor, Qt::Key_Delete);
    QTest::keyClicks(&editor, QString::fromUtf8(name));
    // Armed before Enter, since the question appears while that key is being handled.
    if (answer) answer_box(answer);
    QTest::keyClick(&editor, Qt::Key_Return);
  };
  // Button 3 of group 1 is stored in NAME3 of the first record of grphone1.
  auto stored = [&] {
    return store::Table::open(dir / "tables/grphone1.dbf")->read(1).get(store::Field<std::string>("NAME3"));
  };

  type_and_leave("Hong", "no");  // nobody has it: not stored, and the name may be typed again
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(wait_for([&] { return QApplication::focusWidget() == &editor; }))
      << "Enter never lands in the list's hidden text";
  int narrow = button.width();
  form->resize(1500, 900);  // the open pair goes with its button
  ASSERT_TRUE(wait_for([&] { return button.width() > narrow; }));
  EXPECT_EQ(editor.pos(), button.pos());
  // The text box stops 26 pixels short of the button's right edge. The list below it has the
  // button's full size, so its arrow stays within reach there.
  EXPECT_EQ(editor.geometry().right() + 26, button.geometry().right());
  EXPECT_EQ(group.names().geometry(), button.geometry());
  EXPECT_EQ(button.text(), "");
  type_and_leave("Hong", "yes");  // registered as a contact of that name only; the button waits
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(button.text(), "");
  // The contacts from SetUp are records 1 to 4, so the new one is record 5.
  EXPECT_EQ(book->at(Area::contacts).table().read(5).get(zqpphone::NAME), "Hong");
  type_and_leave("Hong", nullptr);  // now it is a contact's name
  EXPECT_EQ(button.text(), "Hong");
  EXPECT_EQ(stored(), "Hong");

  QTest::mouseClick(&button, Qt::RightButton);  // a name picked from the list goes in untested
  // Moving the focus to the list and leaving it with Tab stores the list's text, without the
  // question that the text box asks.
  group.names().setFocus();
  group.names().setEditText("탁준영");
  QTest::keyClick(&group.names(), Qt::Key_Tab);
  EXPECT_EQ(button.text(), "탁준영");
  EXPECT_EQ(stored(), "탁준영");
  EXPECT_FALSE(group.names().isVisible());
  QTest::mouseClick(&button, Qt::RightButton);  // left by a click elsewhere, the list stores too
  QTest::mouseClick(&group.names(), Qt::LeftButton, {}, QPoint(8, group.names().height() / 2));
  // Selecting everything makes "ABC" replace the old name instead of joining it. No contact is
  // called "ABC", so its being stored shows that the list's text is not checked.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "ABC");
  // Any other button would do; the click takes the focus away from the list.
  QTest::mouseClick(find<QPushButton>("cmdDigit1"), Qt::LeftButton);
  EXPECT_EQ(button.text(), "ABC");
  EXPECT_EQ(stored(), "ABC");
  EXPECT_FALSE(group.names().isVisible());
  type_and_leave("", nullptr);  // emptied, the button is free again
  EXPECT_EQ(button.text(), "");
  EXPECT_EQ(stored(), "");
}

TEST_F(Telbook, AGroupTitleIsChosenOverItsLabelAndStored) {
  // Appended before open(), so that the title chooser has it as its first entry.
  store::Table::open(dir / "tables/gr_code.dbf")->append([](store::Row& r) {
    r[gr_code::NAME] = std::string("기사");
  });
  open();
  form->pages().setCurrentIndex(4);
  QLabel& title = form->dial_page().group(2).title();
  QComboBox& chooser = form->dial_page().chooser();
  QTest::mouseClick(&title, Qt::RightButton);
  ASSERT_TRUE(chooser.isVisible());
  // The title lies inside its group, so its corner is mapped into the dial page's coordinates
  // before it is compared with the chooser's position.
  auto over_title = [&] { return chooser.geometry().topLeft() == title.mapTo(&form->dial_page(), QPoint()); };
  EXPECT_TRUE(over_title());
  int narrow = title.width();
  form->resize(1500, 900);  // it goes with its title
  ASSERT_TRUE(wait_for([&] { return title.width() > narrow; }));
  EXPECT_TRUE(over_title());
  // Emits the signal that a user's pick of the first entry would send, without opening the list.
  chooser.activated(0);
  EXPECT_EQ(title.text(), "기사");
  EXPECT_EQ(store::Table::open(dir / "tables/grphone2.dbf")->read(1).get(grphone::GR_CODE), "기사");
  EXPECT_FALSE(chooser.isVisible());
}

TEST_F(Telbook, TelephoneMobileAndPagerCallsSendTheirStringsAndLogThem) {
  open();
  form->contacts_page().grid().go(1, 0);  // 김서연: two telephone numbers
  click("cmdTel");
  // With two numbers in the telephone field nothing is dialled at once; the chooser asks which
  // one. Row 1 is the second number, and the blank that follows the comma in the record does not
  // reach the modem.
  ASSERT_TRUE(form->chooser().isVisible());
  QListWidget& list = form->chooser().list();
  ASSERT_EQ(list.count(), 2);
  list.setCurrentRow(1);
  click("cmdChoose");
  EXPECT_EQ(dialled(), "ATDT010-5555-7788\r");

  // The digit takes effect when Tab leaves the box. The two calls that follow start with "9,",
  // unlike the one before.
  find<QLineEdit>("txtLine1")->setFocus();  // the local outside-line digit
  QTest::keyClicks(find<QLineEdit>("txtLine1"), "9");
  QTest::keyClick(find<QLineEdit>("txtLine1"), Qt::Key_Tab);
  form->contacts_page().grid().go(2, 0);  // 탁준영: a pager with a voice mailbox
  click("cmdPager");
  // In order: outside digit, pager number, five commas, vms value 1, and the phone book's own
  // number as the callback.
  EXPECT_EQ(dialled(), "ATDT9,012-555-7007,,,,,1,031-555-0100*,*\r");
  form->contacts_page().grid().go(1, 0);
  click("cmdMobile");
  EXPECT_EQ(dialled(), "ATDT9,010-5555-7788\r");
  auto records = log();
  // Three calls leave two records. The number 010-5555-7788 was dialled as a telephone number and
  // again as a mobile, and both calls share one record; the pager call is the second.
  ASSERT_EQ(records.size(), 2u);  // the mobile number was called twice
  EXPECT_EQ(records[1].get(qmxrec::MYTEL), "031-555-0100");
  EXPECT_EQ(records[1].get(qmxrec::VMS), 1);
  EXPECT_EQ(records[1].get(qmxrec::NAME), "탁준영");
}

// A busy answer differs from silence in that the form closes by itself. The call is still logged,
// and the line must be released.
TEST_F(Telbook, ABusyLineIsLoggedAndClosesTheForm) {
  modem.set_answer("BUSY");
  open();
  form->contacts_page().grid().go(3, 0);  // 강민호
  click("cmdTel");
  EXPECT_EQ(dialled(), "ATDT031-555-2101\r");
  EXPECT_FALSE(form->isVisible());
  auto records = log();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].get(qmxrec::NAME), "강민호");
  EXPECT_FALSE(line->is_open());
}

TEST_F(Telbook, EscOrTheDesktopClosingTheWindowDuringTheWaitCancelsWithoutALogRecord) {
  const std::function<void(TelbookForm&)> cancels[] = {
      [](TelbookForm&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
      [](TelbookForm& f) { f.windowHandle()->close(); },  // as the window manager's close box does
  };
  // Both ways run in the same folder with a new form each time, so the log must still be empty
  // after the second.
  for (const auto& cancel : cancels) {
    open();
    form->contacts_page().grid().go(1, 0);
    // The timer is set before the click because the click returns only when the call is over. Its
    // 150 ms fall well inside the 400 ms wait. With the form as context, the timer is dropped if
    // the form goes first.
    QTimer::singleShot(150, form.get(), [&] {
      cancel(*form);
      // The cancel is only noted at this point; the form hides once the dialler has come out of
      // its wait.
      EXPECT_TRUE(form->isVisible()) << "the call is wound up first";
    });
    click("cmdMobile");
    EXPECT_EQ(dialled(), "ATDT010-5555-7788\r");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(log().empty());
    EXPECT_FALSE(line->is_open());
    // The note outlives the form, in a window of its own, and then goes by itself.
    QPointer<QLabel> note;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "parting" && w->isVisible()) note = qobject_cast<QLabel*>(w);
    // A QPointer turns null when its widget is deleted, so the last check waits for the note to be
    // destroyed, not merely hidden.
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "전화걸기가 취소되었습니다.");
    EXPECT_TRUE(wait_for([&] { return !note; }));
  }
}

TEST_F(Telbook, ANumberTypedOnThePadIsLoggedWithoutANameAndACallBackKeepsTheRecords) {
  open();
  form->pages().setCurrentIndex(4);
  // The digits gather in the display: 0, 2 and 5 are dialled as 025.
  for (const char* key : {"cmdDigit0", "cmdDigit2", "cmdDigit5"}) click(key);
  click("cmdCall");
  EXPECT_EQ(dialled(), "ATDT025\r");
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].get(qmxrec::NAME), "");

  // A name is put in the record through the book's own table, to see whether a later call to the
  // same number overwrites it.
  store::Cursor& records = book->at(Area::log);
  records.table().update(1, [](store::Row& r) {
    r[qmxrec::NAME] = std::string("나현우");
    r[qmxrec::COMPANY] = std::string("현우상회");
  });
  form->pages().setCurrentIndex(2);
  form->log_page().grid().go(1, 0);
  // This cmdCall is the one on the call log page and dials the current record's number. The call
  // finds the record that is already there, so the log stays at one record with its name and
  // company.
  click("cmdCall");
  EXPECT_EQ(dialled(), "ATDT025\r");
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].get(qmxrec::NAME), "나현우");
  EXPECT_EQ(log()[0].get(qmxrec::COMPANY), "현우상회");
}

TEST_F(Telbook, AnEmptyNumberIsNotDialledAndAMissingPortLeavesThePanelIdle) {
  open();
  form->contacts_page().grid().go(3, 0);  // 강민호 has no mobile number
  click("cmdMobile");
  // Unlike the note after a cancelled call, this one is a child of the form, which stays open.
  auto* note = form->findChild<QLabel*>("passing");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text(), "전화번호가 없어 전화를 걸지 않습니다.");
  EXPECT_TRUE(modem.commands().empty());

  // site.ini sets COM1 alone, so port 3 has no device and the call fails before anything is sent.
  book->update_settings([](store::Row& r) { r[qmxconf::PORTNO] = 3; });
  answer_box("yes");  // the error dialog: go on
  click("cmdTel");
  EXPECT_TRUE(modem.commands().empty());
  EXPECT_FALSE(form->panel().isVisible());
  // The panel has gone and the call buttons are back, so the failed call has left nothing half
  // done.
  EXPECT_TRUE(find<QPushButton>("cmdTel")->isVisible());
  EXPECT_TRUE(form->isVisible());
  book->update_settings([](store::Row& r) { r[qmxconf::PORTNO] = 1; });
  click("cmdTel");  // the next call goes
  EXPECT_EQ(dialled(), "ATDT031-555-2101\r");
}

TEST_F(Telbook, SearchConsonantsCopyAndTidyOnTheForm) {
  open();
  EXPECT_EQ(form->count_label().text(), "총 4 건");
  form->pages().setCurrentIndex(3);
  auto* text = find<QComboBox>("cboSearch");
  QTest::mouseClick(text->lineEdit(), Qt::LeftButton);
  text->setEditText("산업");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter in the box starts the search
  EXPECT_EQ(form->pages().currentIndex(), 0);
  EXPECT_EQ(form->pages().tabText(0), "검색자료");
  EXPECT_EQ(form->count_label().text(), "총 1 건");
  // The word searched for ends the company name of record 2, so a match need not be at the start.
  // current_recno() gives the record number, not the row in the filtered list, which is 1 here.
  EXPECT_EQ(form->contacts_page().grid().current_recno(), 2u);
  EXPECT_TRUE(find<QPushButton>("cmdFilter")->isEnabled());
  // Back on its page the result stands; entering the search box ends it and lists every name again.
  form->pages().setCurrentIndex(3);
  EXPECT_EQ(form->pages().tabText(0), "검색자료");
  // The names offered in the search box follow the filter: one while the result stands, four after
  // it is lifted.
  EXPECT_EQ(text->count(), 1);
  QTest::mouseClick(text->lineEdit(), Qt::LeftButton);
  ASSERT_TRUE(wait_for([&] { return text->count() == 4; }));
  EXPECT_EQ(form->pages().tabText(0), "전체자료");
  text->setEditText("산업");
  click("cmdFIND");
  // The second way to end a search: the button lifts the filter, restores the tab's title and
  // disables itself.
  click("cmdFilter");
  EXPECT_EQ(form->pages().tabText(0), "전체자료");
  EXPECT_FALSE(find<QPushButton>("cmdFilter")->isEnabled());
  // A search that finds nothing leaves no filter, and page 1 says so.
  text->setEditText("산업");
  click("cmdFIND");
  form->pages().setCurrentIndex(3);
  text->setEditText("없는이름");
  // The notice that nothing was found is modal, so its answer is armed before the search.
  answer_box("ok");
  click("cmdFIND");
  EXPECT_EQ(form->pages().tabText(0), "전체자료");
  EXPECT_FALSE(find<QPushButton>("cmdFilter")->isEnabled());
  form->pages().setCurrentIndex(0);
  EXPECT_EQ(form->contacts_page().grid().model()->rowCount(), 4);

  forms::Grid& grid = form->contacts_page().grid();
  QHeaderView* heads = grid.horizontalHeader();
  // The click goes to the header's viewport, five pixels inside section 1, the company column.
  QTest::mouseClick(heads->viewport(), Qt::LeftButton, {}, QPoint(heads->sectionViewportPosition(1) + 5, 5));
  ASSERT_TRUE(wait_for([&] { return grid.column(1).header_bold; }));  // 상  호
  EXPECT_FALSE(grid.column(0).bold);
  // Jumping by a first consonant works on names, so the bold mark returns to column 0. The contact
  // found is record 2, whatever its row in that order.
  click("cmdInitial12");  // ㅌ, in name order: the mark goes with it
  EXPECT_EQ(form->contacts_page().grid().current_recno(), 2u);
  EXPECT_TRUE(grid.column(0).header_bold && grid.column(0).bold);
  EXPECT_FALSE(grid.column(1).header_bold || grid.column(1).bold);
  click("cmdInitial2");  // ㄴ
  EXPECT_EQ(form->contacts_page().grid().current_recno(), 4u);
  EXPECT_EQ(find<QLineEdit>("txtTel")->text(), "031-555-4410");

  // A right click on a contact asks whether to copy it. After "yes" there are five contacts, and
  // record 5 has the telephone number of record 4.
  answer_box("yes");
  QRect cell = grid.visualRect(grid.currentIndex());
  // A widget may lie over the current cell, in which case it must get the click; otherwise the
  // viewport does.
  QTest::mouseClick(
      grid.viewport()->childAt(cell.center()) ? grid.viewport()->childAt(cell.center()) : grid.viewport(),
      Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_TRUE(wait_for([&] { return form->count_label().text() == "총 5 건"; }));
  EXPECT_EQ(book->at(Area::contacts).table().read(5).get(zqpphone::TEL), "031-555-4410");

  // The display is cleared each time so that the second call dials 1 again and not 11. Two calls
  // to 1 make one record, and with 02 logged directly the log holds two.
  for (int n = 0; n < 2; ++n) {
    form->pages().setCurrentIndex(4);
    click("cmdClearDisplay");
    click("cmdDigit1");
    click("cmdCall");
  }
  log_call(book->at(Area::log), {.number = "02"}, {text::Date(2025, 1, 2), 0});
  form->pages().setCurrentIndex(2);
  EXPECT_EQ(form->count_label().text(), "총 2 건");
  form->log_page().grid().go(1, 0);
  // Deleting takes the row off the list at once, but the record still counts in the label until
  // cmdPack removes it from the table.
  click("cmdDel");
  EXPECT_EQ(form->log_page().grid().model()->rowCount(), 1);
  form->pages().setCurrentIndex(0);
  form->pages().setCurrentIndex(2);
  EXPECT_EQ(form->count_label().text(), "총 2 건");  // deleted, not yet tidied away
  click("cmdPack");
  EXPECT_EQ(log().size(), 1u);
  EXPECT_EQ(form->log_page().grid().model()->rowCount(), 1);
}

TEST_F(Telbook, TheSearchBoxSearchesWhatWasTypedNeverACompletedName) {
  for (const char* name : {"김민준", "abc상사", "abc", "ABC건설"})
    phonebook_test::add_contact(dir.path(), {.name = name});
  open();
  // Names are matched with regard to case. "abc" finds abc상사 and abc but not ABC건설, whereas "AB"
  // finds ABC건설 alone. Had "AB" been completed to "abc", the count would be 2 instead of 1.
  struct Case {
    const char* typed;
    const char* count;
  } cases[] = {{"김", "총 2 건"}, {"abc", "총 2 건"}, {"ab", "총 2 건"}, {"AB", "총 1 건"}};
  for (const auto& c : cases) {
    form->pages().setCurrentIndex(3);
    auto* text = find<QComboBox>("cboSearch");
    // Entering the box also ends the search of the case before, so each case looks through every
    // contact.
    QTest::mouseClick(text->lineEdit(), Qt::LeftButton);
    text->lineEdit()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    for (QChar ch : QString::fromUtf8(c.typed)) {  // typed key by key, as a completer sees it
      // The event carries the character as its text and no key code, so Hangul goes into the box
      // in the same way as Latin letters.
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    EXPECT_EQ(text->currentText(), QString::fromUtf8(c.typed));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->count_label().text(), QString::fromUtf8(c.count)) << c.typed;
  }
}

TEST_F(Telbook, ANameIsPickedFromASpeedDialListAfterTypingInItsTextBox) {
  phonebook_test::add_contact(dir.path(), {.name = "Kang"});
  open();
  form->pages().setCurrentIndex(4);
  SpeedDialGroup& group = form->dial_page().group(1);
  QPushButton& button = group.button(4);
  QTest::mouseClick(&button, Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QLineEdit& editor = group.editor();
  QTest::mouseClick(&editor, Qt::LeftButton);
  // The name belongs to a contact, so it would be stored without a question if going to the list
  // counted as leaving the text box.
  QTest::keyClicks(&editor, "Kang");  // a name begun: leaving the text box would store it
  QComboBox& names = group.names();
  // A press without a release opens the list. Eight pixels from the right edge lies in the strip
  // that the text box leaves free.
  QTest::mousePress(&names, Qt::LeftButton, {}, QPoint(names.width() - 8, names.height() / 2));
  ASSERT_TRUE(wait_for([&] { return names.view()->isVisible(); })) << "the list opens";
  // Moving from the text box to its own list keeps the pair open and stores nothing.
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(button.text(), "");
  int row = names.findText("탁준영");
  ASSERT_GE(row, 0);
  names.view()->setCurrentIndex(names.model()->index(row, 0));
  QTest::keyClick(names.view(), Qt::Key_Return);
  ASSERT_TRUE(wait_for([&] { return button.text() == "탁준영"; }));
  // Button 4 is kept in NAME4. The picked name is stored and the typed one is dropped.
  EXPECT_EQ(store::Table::open(dir / "tables/grphone1.dbf")->read(1).get(store::Field<std::string>("NAME4")),
            "탁준영");
  EXPECT_FALSE(editor.isVisible() || names.isVisible());
}

TEST_F(Telbook, APlantsFilesAndPathsAreFoundWhateverTheCaseOfTheirNames) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The folders and files are in lower case, while the settings below name them in capitals with a
  // drive letter and backslashes.
  std::filesystem::create_directories(dir / "kestal/dispo");
  ASSERT_TRUE(picture.save(QString::fromStdString((dir / "kestal/dispo/bg.bmp").string()), "BMP"));
  // Four bytes are enough, as the test checks just the path that was found.
  std::ofstream(dir / "kestal/dispo/page.wav") << "RIFF";
  // Appended, so the [ports] section from install stays. Drive C is the phone book's folder, which
  // makes C:\KESTAL\DISPO\BG.BMP stand for kestal/dispo/bg.bmp in it.
  std::ofstream(dir / "site.ini", std::ios::app) << "[drives]\nC=.\n";
  store::Table::open(dir / "tables/qmxconf.dbf")->update(1, [](store::Row& r) {
    r[qmxconf::BACK] = 2;
    r[qmxconf::BACKIMAGE] = std::string("C:\\KESTAL\\DISPO\\BG.BMP");
    r[qmxconf::PAGEWAV] = std::string("C:\\KESTAL\\DISPO\\PAGE.WAV");
  });
  // Comes after the settings are written, because that update opens the table by its lower-case
  // name.
  capitalise(dir.path());
  ASSERT_TRUE(std::filesystem::exists(dir / "TABLES/QMXCONF.DBF"));
  SayYes yes;
  // open_telbook builds a form of its own, so the fixture's form stays null and find() and click()
  // cannot be used here.
  OpenTelbook t = open_telbook(kit, dir.path());
  ASSERT_TRUE(t.form);
  // front() is evaluated only when the check fails, and then there is at least one text.
  EXPECT_TRUE(yes.texts.empty()) << yes.texts.front();
  t.form->show();
  EXPECT_EQ(t.form->count_label().text(), "총 4 건");
  EXPECT_EQ(t.form->contacts_page().grid().model()->rowCount(), 4);
  EXPECT_FALSE(t.form->pages().widget(0)->palette().brush(QPalette::Window).texture().isNull());
  t.form->pages().setCurrentIndex(2);
  // The path must come back as it is spelled on the disk, not as the settings have it.
  EXPECT_EQ(t.form->bell().sound().toStdString(), (dir / "kestal/dispo/page.wav").string());
  t.form->pages().setCurrentIndex(0);
  t.form->contacts_page().grid().go(2, 0);  // 탁준영 with a pager: the call log takes its call
  modem.set_answer("BUSY");
  QTest::mouseClick(t.form->findChild<QPushButton*>("cmdPager"), Qt::LeftButton);
  // The pager call has to be written to the table under its capital name; no second file in lower
  // case may take it.
  ASSERT_TRUE(wait_for([&] { return store::Table::open(dir / "TABLES/QMXREC.DBF")->count() == 1; }));
}

/// The bytes of every file under `dir`, by path.
std::map<std::string, std::string> files_in(const std::filesystem::path& dir) {
  // Comparing two of these maps shows a file that was created, removed or altered. Reading in
  // binary keeps the bytes exactly as they are.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
  return files;
}

TEST_F(Telbook, ATableThatCannotBeOpenedIsLeftClosedOnYesAndTheBookGoesOn) {
  for (const TableFile& file : table_files()) {
    bool no_contacts = file.area == Area::contacts, no_settings = file.area == Area::settings;
    // The table waits under another name in the same folder, so it is part of both snapshots and
    // does not upset the comparison.
    std::filesystem::path path = dir / file.path, aside = dir / "aside.dbf";
    std::filesystem::rename(path, aside);
    {
      // Declared before t and so destroyed after it: message boxes are still answered while the
      // form goes. The block ends before the table is put back.
      SayYes yes;
      OpenTelbook t = open_telbook(kit, dir.path());
      ASSERT_EQ(yes.texts.size(), 1u) << file.alias;  // the table that could not be opened, once
      ASSERT_TRUE(t.form) << file.alias << ": " << yes.texts.back();
      t.form->show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(t.form.get()));
      // Taken after opening, so the comparison covers what turning pages, typing, searching and
      // closing would write.
      std::map<std::string, std::string> before = files_in(dir.path());
      // Visits each page and ends on the contacts, where the checks that follow begin.
      for (int page : {1, 2, 3, 4, 0}) t.form->pages().setCurrentIndex(page);
      EXPECT_EQ(t.form->contacts_page().grid().model()->rowCount(), no_contacts ? 0 : 4) << file.alias;
      if (no_contacts) {  // its boxes show nothing and take nothing; a search finds nothing
        for (const char* name : {"txtName", "txtTel"}) {
          auto* box = t.form->findChild<QLineEdit*>(name);
          EXPECT_TRUE(box->text().isEmpty() && box->isReadOnly()) << name;
          box->setFocus();
          QTest::keyClicks(box, "123");
          QTest::keyClick(box, Qt::Key_Tab);
          EXPECT_TRUE(box->text().isEmpty()) << name;
        }
        EXPECT_TRUE(t.form->findChild<QPlainTextEdit*>("edtComment")->isReadOnly());
        t.form->pages().setCurrentIndex(3);
        t.form->findChild<QComboBox*>("cboSearch")->setEditText("김");
        QTest::mouseClick(t.form->findChild<QPushButton*>("cmdFIND"), Qt::LeftButton);
        // The notice that the search found nothing is the second text; the first was about the
        // table that could not be opened.
        ASSERT_TRUE(wait_for([&] { return yes.texts.size() == 2; }));
        EXPECT_EQ(yes.texts.back(), "해당되는 자료가 한 건도 없습니다.");
        t.form->pages().setCurrentIndex(4);
        // This button holds a contact's name, but without the contacts table it is treated as
        // unregistered.
        QPushButton& kim = t.form->dial_page().group(1).button(1);
        QTest::mouseMove(&kim);
        EXPECT_TRUE(wait_for([&] { return kim.toolTip() == "등록이 되지 않은 이름입니다."; }));
      }
      if (no_settings) {  // the settings page shows nothing and takes nothing
        t.form->pages().setCurrentIndex(1);
        auto* digit = t.form->findChild<QLineEdit*>("txtLine1");
        EXPECT_TRUE(digit->text().isEmpty());
        // Typing must leave the box empty, for there is no settings record to take the digit.
        QTest::keyClicks(digit, "9");
        EXPECT_TRUE(digit->text().isEmpty());
        for (const char* name : {"TONEOPTGRP_1", "PORTNOOPTGRP_2", "BACKOPTGRP_2"}) {
          auto* choice = t.form->findChild<QRadioButton*>(name);
          EXPECT_FALSE(choice->isChecked() || choice->isEnabled()) << name;
        }
        EXPECT_TRUE(t.form->findChild<QLineEdit*>("txtwav4")->text().isEmpty());
        t.form->pages().setCurrentIndex(0);
      }
      t.form->close();
      EXPECT_FALSE(t.form->isVisible()) << file.alias;
      QApplication::processEvents();
      // Closing adds no message: the contacts case has the search notice as its second text, and
      // the others stay at one.
      EXPECT_EQ(yes.texts.size(), no_contacts ? 2u : 1u) << file.alias << ": " << yes.texts.back();
      EXPECT_TRUE(files_in(dir.path()) == before) << file.alias << ": a file was written";
    }
    // Put back before the next round, so that one table at a time is missing.
    std::filesystem::rename(aside, path);
  }
}

TEST_F(Telbook, AMemoKeptInATextFieldIsShownSearchedAndWritten) {
  // The memo and index files go along with the table, because the new table keeps its comment in
  // the record itself.
  for (const char* old : {"zqpphone.dbf", "zqpphone.fpt", "zqpphone.cdx"}) std::filesystem::remove(dir / old);
  std::vector<store::FieldSpec> fields = table_file(Area::contacts).fields;
  // Relies on COMMENT being the last field of the contacts table. It becomes a text field of 60
  // characters.
  fields.back() = {"COMMENT", store::Type::text, 60, 0};
  store::Table::create_with_rows(dir / "zqpphone.dbf", fields,
                                 [](std::vector<store::Row>& rows, const store::Row& blank) {
                                   rows.push_back(blank);
                                   rows.back()[zqpphone::NAME] = std::string("김서연");
                                   rows.back()[zqpphone::COMMENT] = std::string("현장 담당");
                                 });
  open();
  auto* memo = find<QPlainTextEdit>("edtComment");
  EXPECT_EQ(memo->toPlainText(), "현장 담당");
  memo->setFocus();
  // Moves to the end of the whole text, so that " 2" is added after what is there.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(memo, " 2");
  // The memo is written when the focus leaves it, not with each key.
  find<QLineEdit>("txtTel")->setFocus();
  EXPECT_EQ(store::Table::open(dir / "zqpphone.dbf")->read(1).get(zqpphone::COMMENT), "현장 담당 2");
  form->pages().setCurrentIndex(3);
  // This choice makes the search look in the comment, the one field of the record that contains
  // the word.
  find<QRadioButton>("optSearch4")->click();
  find<QComboBox>("cboSearch")->setEditText("담당");
  click("cmdFIND");
  EXPECT_EQ(form->count_label().text(), "총 1 건");
}

TEST_F(Telbook, TheDialPageFillsItsHeightAtEverySizeAndTheVmsMarkStandsCentred) {
  open();
  form->pages().setCurrentIndex(4);
  DialPage& page = form->dial_page();
  for (QSize size : {QSize(1020, 715), QSize(1280, 1000)}) {
    // The new size is waited for before anything is measured, since the window system may apply it
    // later.
    form->resize(size);
    ASSERT_TRUE(wait_for([&] { return form->size() == size; })) << size.width();
    QApplication::processEvents();
    // Maps a control's lower edge into the page's coordinates, so that controls with different
    // parents can be compared.
    auto bottom = [&](QWidget* w) { return w->mapTo(&page, QPoint(0, w->height())).y(); };
    int room = page.height() - 40;  // the margins and the frame of the pad below its last row
    EXPECT_GE(bottom(&page.group(3).button(12)), room) << size.width();
    EXPECT_GE(bottom(page.findChild<QPushButton*>("cmdCall")), room) << size.width();
  }
  // Logged directly, without a call, so that the log has a row whose VMS cell can be examined.
  log_call(book->at(Area::log), {.number = "012-555-7007", .callback = "031-555-0100", .vms = 1},
           {text::Date(2025, 1, 2), 0});
  form->pages().setCurrentIndex(2);
  QAbstractItemModel* m = form->log_page().grid().model();
  int vms = 4;
  // Makes sure that column 4 is still the VMS column before its alignment is checked.
  ASSERT_EQ(m->headerData(vms, Qt::Horizontal).toString(), "VMS");
  EXPECT_EQ(m->data(m->index(0, vms), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::Alignment(Qt::AlignCenter));
}

TEST_F(Telbook, TheListAndTheDetailBoxesShowEachOthersEdits) {
  open();
  forms::Grid& grid = form->contacts_page().grid();
  grid.go(4, 0);  // 나현우
  // go() leaves the focus in the cell, so the keys land there and replace the old name. Enter
  // passes it on to the detail box.
  QTest::keyClicks(QApplication::focusWidget(), "Na Hyunsu");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(find<QLineEdit>("txtName")->text(), "Na Hyunsu");

  auto* company = find<QLineEdit>("txtCompany");
  company->setFocus();
  QTest::keyClicks(company, "Hyunwoo Store");
  // Leaving the box writes the record, and the list then shows the new company in column 1.
  QTest::keyClick(company, Qt::Key_Tab);
  EXPECT_EQ(grid.shown(*grid.current_row(), 1), "Hyunwoo Store");
  EXPECT_EQ(book->at(Area::contacts).table().read(4).get(zqpphone::COMPANY), "Hyunwoo Store");

  auto* tel = find<QLineEdit>("txtTel");  // entered by a click, a box holds its text selected
  // The click lands at the right end, where it would just set the cursor. The whole number is
  // selected a little later, hence the wait.
  QTest::mouseClick(tel, Qt::LeftButton, {}, QPoint(tel->width() - 5, tel->height() / 2));
  EXPECT_TRUE(wait_for([&] { return tel->selectedText() == "031-555-4410"; }));
}

TEST_F(Telbook, ThePagesOpenOnTheBackgroundColourOrPictureOfTheSettings) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  for (int y = 0; y < 30; ++y)
    for (int x = 20; x < 40; ++x) picture.setPixel(x, y, qRgb(0, 255, 0));  // its right half green
  std::string bmp = (dir / "back.bmp").string();
  ASSERT_TRUE(picture.save(QString::fromStdString(bmp)));
  // BACK chooses between the two: 1 takes the colour and 2 the picture. Both values are stored in
  // each case, so the one not chosen must have no effect.
  struct Case {
    int back;
    bool red, textured;
  } cases[] = {{1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    store::Table::open(dir / "tables/qmxconf.dbf")->update(1, [&](store::Row& r) {
      r[qmxconf::BACK] = c.back;
      // 255 must come out as pure red, so red is the low byte of the number.
      r[qmxconf::BACKCOLOR] = std::string("255");
      r[qmxconf::BACKIMAGE] = bmp;
    });
    open();
    for (int page = 0; page < 5; ++page) {
      const QBrush& brush = form->pages().widget(page)->palette().brush(QPalette::Window);
      EXPECT_EQ(brush.color() == QColor(255, 0, 0), c.red) << c.back << " page " << page;
      EXPECT_EQ(!brush.texture().isNull(), c.textured) << c.back << " page " << page;
    }
  }
  // A larger window stretches the picture over the page, blue at the left, green at the right.
  form->resize(1500, 1000);
  // The last case left the form with the picture, which the painting check depends on.
  form->pages().setCurrentIndex(1);  // the settings, with room at the bottom
  QWidget* page = form->pages().currentWidget();
  ASSERT_TRUE(wait_for([&] { return page->width() > 1200; }));
  QImage painted = page->grab().toImage();
  // Both points lie 4 pixels above the lower edge. One eighth of the width falls in the blue left
  // half and the far right in the green half.
  EXPECT_EQ(painted.pixelColor(page->width() / 8, page->height() - 4), QColor(Qt::blue));
  EXPECT_EQ(painted.pixelColor(page->width() - 4, page->height() - 4), QColor(0, 255, 0));
}

TEST_F(Telbook, AMissingPictureOrSoundFileFailsNothingAndQuittingKeepsWhatWasTyped) {
  store::Table::open(dir / "tables/qmxconf.dbf")->update(1, [](store::Row& r) {
    r[qmxconf::BACK] = 2;
    r[qmxconf::BACKIMAGE] = std::string("/nonexistent/back.bmp");
    r[qmxconf::PAGEWAV] = std::string("/nonexistent/page.wav");
    r[qmxconf::ENDWAV] = std::string("no-such.wav");
  });
  open();
  // Each page is shown and painted once with the missing files in the settings. The pictures go to
  // the temporary folder, numbered from 1, so index 1 becomes telbook-page2.png.
  for (int page = 1; page < 5; ++page) {
    form->pages().setCurrentIndex(page);
    QApplication::processEvents();
    form->grab().save(QString::fromStdString(
        (std::filesystem::temp_directory_path() / ("telbook-page" + std::to_string(page + 1) + ".png"))
            .string()));
  }
  form->pages().setCurrentIndex(0);
  form->grab().save(
      QString::fromStdString((std::filesystem::temp_directory_path() / "telbook-page1.png").string()));
  EXPECT_EQ(form->size(), QSize(1020, 715));
  // Quitting by Alt+X or by the desktop's close box keeps what was being typed.
  const std::function<void(QLineEdit&)> quits[] = {
      [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_X, Qt::AltModifier); },
      [this](QLineEdit&) { form->windowHandle()->close(); },
  };
  for (const auto& quit : quits) {
    // The first way of quitting hid the form, so the second needs a new one.
    if (!form->isVisible()) open();
    auto* address = find<QLineEdit>("txtAddress");
    address->setFocus();
    // The box is not left before quitting, so the text reaches the table only if closing stores
    // what is being typed.
    QTest::keyClicks(address, "Seoul");
    quit(*address);
    EXPECT_TRUE(wait_for([&] { return !form->isVisible(); }));
    EXPECT_EQ(store::Table::open(dir / "zqpphone.dbf")->read(1).get(zqpphone::ADDRESS), "Seoul");
    // Emptied again, so the second round starts from a blank address and its check cannot pass on
    // the first round's text.
    store::Table::open(dir / "zqpphone.dbf")->update(1, [](store::Row& r) {
      r[zqpphone::ADDRESS] = std::string();
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Widgets need a QApplication, which must exist before the first one is made.
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
