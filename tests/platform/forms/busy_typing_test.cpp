// Typing on a busy PC: the operator clicks a box and types while the program is still at work, so
// the click and the first keys wait in the X queue together and are read in one go. A Hangul
// input method started by the test composes the keys; the word must land whole in the box clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "platform/forms/application.h"
#include "platform/forms/box.h"
#include "platform/forms/form.h"
#include "platform/forms/kit.h"
#include "tests/support/input_method.h"
#include "tests/support/run.h"

using namespace forms;
using testing_support::InputMethod;

namespace {

InputMethod* input_method = nullptr;

class BusyTyping : public testing::Test {
 protected:
  Kit kit{"rkuvo", [] { ADD_FAILURE() << "the program was to end"; }};
  bool left_second = false;  ///< the keyboard went from the second box elsewhere
  Form form{kit, "form"};
  Box* first = new Box(&form);
  Box* second = new Box(&form);

  void SetUp() override {
    ASSERT_TRUE(input_method && input_method->ready());
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    form.resize(300, 120);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(input_method->wait_client());
    // The input method composes for this window once it has taken it in; until then a key types
    // its letter.
    bool composes = false;
    for (int tries = 0; tries < 20 && !composes; ++tries) {
      first->set_value({});
      while_busy(keys({"g"}));
      composes = QTest::qWaitFor([&] { return first->composing(); }, 250);
    }
    ASSERT_TRUE(composes);
    first->set_value("031-555-2101");
    second->set_value("나현우");
    QObject::connect(qApp, &QApplication::focusChanged, &form,
                     [this](QWidget* old, QWidget*) { left_second |= old == second; });
  }

  /// Leaves the second box by Tab: once the keyboard has gone, the input method has answered
  /// every key before it.
  void tab_out_of_second() {
    while_busy(keys({"Tab"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return left_second; }, 5000));
  }

  /// Runs xdotool's `steps` while this program does not read its events: the clicks and keys all
  /// wait for it together, as behind a long handler.
  void while_busy(std::vector<std::string> steps) {
    steps.insert(steps.begin(), "/usr/bin/xdotool");
    testing_support::run(steps);
  }
  std::vector<std::string> click_on(Box* box) const {
    QPoint at = box->mapTo(&form, box->rect().center());
    return {
        "mousemove", "--window", std::to_string(form.winId()), std::to_string(at.x()), std::to_string(at.y()),
        "click",     "1"};
  }
  /// Dubeolsik keys by their X names, and the key word that presses them.
  static std::vector<std::string> keys(std::vector<std::string> names) {
    names.insert(names.begin(), "key");
    return names;
  }
  static std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// The input method is told of the click after it composed the first jamo for the box left, and
// drops it: without the order kept, 김기사 is stored as "ㅣㅁ기사".
TEST_F(BusyTyping, TheFirstJamoTypedStraightAfterAClickStaysWithItsWord) {
  while_busy(then(click_on(second), keys({"r"})));
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasFocus(); }, 5000));
  while_busy(keys({"l", "a", "r", "l", "t", "k"}));
  tab_out_of_second();
  EXPECT_EQ(second->value().toStdString(), "김기사");
  EXPECT_EQ(first->value().toStdString(), "031-555-2101");
}

// The click is handled before the input method's answer to the last key before it has been read:
// without that answer in hand the click commits what was shown, and 한빛 is stored as "한비".
TEST_F(BusyTyping, TheLastJamoTypedStraightBeforeAClickStaysWithItsWord) {
  while_busy(then(keys({"g", "k", "s", "q", "l", "c"}), click_on(second)));
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasFocus(); }, 5000));
  tab_out_of_second();
  EXPECT_EQ(first->value().toStdString(), "한빛");
  EXPECT_EQ(second->value().toStdString(), "나현우");
}

}  // namespace

int main(int argc, char** argv) {
  // The input method comes first: a program finds it when it starts. fcitx5, or ibus when asked.
  bool ibus = qEnvironmentVariable("TEST_INPUT_METHOD") == "ibus";
  InputMethod im(ibus ? InputMethod::Kind::ibus : InputMethod::Kind::fcitx5);
  input_method = &im;
  Application app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
