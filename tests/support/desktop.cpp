#include "tests/support/desktop.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "tests/support/run.h"

namespace testing_support {

void alt_f4(QWidget* window) {
  std::string id = std::to_string(window->winId());
  run({"/usr/bin/xdotool", "windowactivate", "--sync", id, "key", "--clearmodifiers", "alt+F4"});
  QTest::qWait(300);  // the window manager's close reaches the program as an event of its own
}

}  // namespace testing_support
