// Typing on a busy PC: the operator clicks a box and types while the program is still at work, so
// the click and the first keys wait in the X queue together and are read in one go. A Hangul
// input method started by the test composes the keys; the word must land whole in the box clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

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
    first->set_value("031-555-2101");
    second->set_value("나현우");
    ASSERT_TRUE(input_method->wait_client());
  }

  /// Presses `keys` (by their X names) while this program does not read its events, after a click
  /// on `box` when one is given: all of them wait for it together, as behind a long handler.
  void press_while_busy(const std::vector<std::string>& keys, Box* box = nullptr) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    if (box) {
      QPoint at = box->mapTo(&form, box->rect().center());
      argv.insert(argv.end(), {"mousemove", "--window", std::to_string(form.winId()), std::to_string(at.x()),
                               std::to_string(at.y()), "click", "1"});
    }
    argv.push_back("key");
    argv.insert(argv.end(), keys.begin(), keys.end());
    testing_support::run(argv);
  }
};

// The input method is told of the click after it composed the first jamo for the box left, and
// drops it: without the order kept, 김기사 is stored as "ㅣㅁ기사".
TEST_F(BusyTyping, TheFirstJamoTypedStraightAfterAClickStaysWithItsWord) {
  QObject::connect(qApp, &QApplication::focusChanged, &form,
                   [this](QWidget* old, QWidget*) { left_second |= old == second; });
  press_while_busy({"r"}, second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasFocus(); }, 5000));
  press_while_busy({"l", "a", "r", "l", "t", "k", "Tab"});
  // Tab commits the syllable being composed and moves on, after the input method has seen all.
  ASSERT_TRUE(QTest::qWaitFor([&] { return left_second; }, 5000));
  EXPECT_EQ(second->value().toStdString(), "김기사");
  EXPECT_EQ(first->value().toStdString(), "031-555-2101");
}

}  // namespace

int main(int argc, char** argv) {
  // The input method comes first: a program finds it when it starts. fcitx5, or ibus when asked.
  bool ibus = qEnvironmentVariable("TEST_INPUT_METHOD") == "ibus";
  InputMethod im(ibus ? InputMethod::Kind::ibus : InputMethod::Kind::fcitx5);
  input_method = &im;
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
