// How the kit's windows close: a close asked for by the desktop (Alt+F4 under the window
// manager) on a window without a close box is the form's own way out, its quit button pressed
// as the operator would, or nothing; a form waiting for another refuses it; Esc closes the text
// and table windows, asking first about a changed text. Runs on a real X display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <fstream>

#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "platform/forms/table_window.h"
#include "platform/forms/text_window.h"
#include "platform/store/workspace.h"
#include "tests/support/desktop.h"
#include "tests/support/message_box.h"
#include "tests/support/temp_dir.h"

using namespace forms;

namespace {

// The tests watch two things: `events`, which records in order what the form was made to do, and a
// QPointer, which turns null once the closed form is deleted.
class WindowClose : public testing::Test {
 protected:
  testing_support::TempDir dir;
  Kit kit{"dispo", [] { ADD_FAILURE() << "the program was to end"; }};
  std::vector<std::string> events;

  /// A form of one box and a quit button that notes its press and closes the form when `closes`.
  Form* form_with_quit(Qt::WindowFlags flags, bool closes) {
    auto* form = new Form(kit, "form");
    // Without this a closed form would only be hidden and the QPointers would stay set.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlags(flags);
    auto* box = new Box(form);
    auto* quit = new QPushButton("끝", form);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(box);
    layout->addWidget(quit);
    form->on_leave(box, [this](Key) { events.push_back("box left"); });
    QObject::connect(quit, &QPushButton::clicked, form, [this, form, closes] {
      events.push_back("quit pressed");
      if (closes) form->close();
    });
    form->set_quit_button(quit);
    form->resize(240, 100);
    form->show();
    // The box can take the keyboard focus only in an active window, and "box left" is noted only
    // if the box had it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    box->setFocus();
    return form;
  }
};

// CustomizeWindowHint turns off the default window hints, so the title bar comes back without a
// close box.
const Qt::WindowFlags no_close_box = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

TEST_F(WindowClose, AltF4OnAWindowWithoutACloseBoxPressesItsQuitButtonAfterStoringTheBox) {
  // The same key press must give the same two events whether the quit button's handler closes the
  // form or not; only the form's fate differs.
  for (bool closes : {false, true}) {
    SCOPED_TRACE(closes ? "the quit closes" : "the quit asks and stays");
    events.clear();
    QPointer<Form> form = form_with_quit(no_close_box, closes);
    testing_support::alt_f4(form);
    // The order matters: the box is left first, so that its text is stored by the time the quit
    // handler runs.
    EXPECT_EQ(events, (std::vector<std::string>{"box left", "quit pressed"}));
    EXPECT_EQ(form.isNull(), closes) << "only the form's own quit decides";
    // The form that stayed is closed from code, which goes through without the quit button.
    if (form) form->close();
  }
}

TEST_F(WindowClose, AltF4OnAFramelessWindowWithoutAQuitButtonIsRefused) {
  QPointer<Form> form = form_with_quit(Qt::Window | Qt::FramelessWindowHint, true);
  // `closes` was given as true, but with no quit button set there is nothing to press, so neither
  // event may appear.
  form->set_quit_button(nullptr);
  testing_support::alt_f4(form);
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(events.empty());
  form->close();
}

TEST_F(WindowClose, AFormWaitingForAnotherRefusesTheDesktopsClose) {
  QPointer<Form> owner = form_with_quit(Qt::Window, true);  // a close box of its own
  auto* child = new Form(kit, "child");
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->resize(200, 80);
  owner->open_child(child, owner);
  ASSERT_TRUE(QTest::qWaitForWindowActive(child));
  // Opening the child takes the focus from the owner's box, which may already have noted "box
  // left". From here on the list shows what the desktop's close causes.
  events.clear();
  testing_support::alt_f4(owner);
  ASSERT_FALSE(owner.isNull());
  EXPECT_TRUE(events.empty());
  // With the child gone the owner takes input again, and the same key press that was refused now
  // closes it.
  child->close();
  testing_support::alt_f4(owner);
  EXPECT_TRUE(owner.isNull()) << "a window with a close box closes once it takes input";
}

TEST_F(WindowClose, EscClosesTheTextWindowAskingFirstAboutAChangedText) {
  auto file = dir / "REPORT.txt";
  std::ofstream(file) << "first\r\n";
  // The unchanged pass comes first, so the second one starts from the file as it was written.
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "as read");
    QPointer<Form> window = open_text_window(kit, nullptr, file, true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* edit = window->findChild<QPlainTextEdit*>("Edit1");
    std::string asked;
    if (changed) {
      // The cursor stands at the start of the text, which is why the file ends up as "xfirst".
      QTest::keyClicks(edit, "x");
      // Set up before Esc is pressed, as that key brings up the question.
      testing_support::answer_next_box(&asked, true);
    }
    QTest::keyClick(edit, Qt::Key_Escape);
    // The form is deleted later from the event loop, so the test waits for up to three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 3000));
    EXPECT_EQ(asked, changed ? "변경된 내용을 저장하시겠습니까?" : "");
  }
  // Read as binary to show that the CR LF line end came through the edit.
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "xfirst\r\n") << "Yes kept the change";
}

TEST_F(WindowClose, EscClosesTheTableWindowFromItsCell) {
  auto path = dir / "ETC.DBF";
  ASSERT_TRUE(store::Table::create(path, {{"NAME", store::Type::text, 10, 0}}));
  // The table opened here is a temporary, gone at the end of the statement and so before the
  // workspace opens the same file.
  store::Table::open(path)->append(
      [](store::Row& r) { r[store::Field<std::string>{"NAME"}] = std::string("a"); });
  store::Workspace ws;
  bool closed = false;
  QPointer<Form> window =
      open_table_window(kit, nullptr, ws.open(1, path, "ETC"), "etc", [&] { closed = true; });
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  ASSERT_TRUE(qobject_cast<Box*>(QApplication::focusWidget())) << "the keyboard is in the grid's cell";
  // Sent to the cell, not to the window, as the operator's key would be: Esc has to find its way
  // from the box to the form.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 3000));
  EXPECT_TRUE(closed);
}

}  // namespace

// An own main, because a QApplication must exist before any widget is made and must outlive the
// tests.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
