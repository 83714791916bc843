/*
 * Finds open message boxes by looking through the application's top-level windows from a timer,
 * and clicks one of their buttons. A timer is needed because a modal box runs an event loop of its
 * own and holds up the test code that opened it. One form answers a single box and is armed before
 * the step that opens it; the other, an object, goes on answering for as long as it lives.
 */
#include "tests/support/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace testing_support {
namespace {

// Looks once after 50 ms and arms itself again while tries are left. From 60 that makes 61 looks,
// a little over three seconds, after which it gives up and leaves `text` as it was. `text` must
// outlive that time, since the timer writes through it.
void look_for_box(std::string* text, bool yes, int tries) {
  QTimer::singleShot(50, [text, yes, tries] {
    for (QWidget* w : QApplication::topLevelWidgets())
      // A box is answered once it has its buttons: it may be seen while it is being made.
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->defaultButton()) {
        // The text is read before the click, which may close and destroy the box.
        if (text) *text = box->text().toStdString();
        QAbstractButton* answer = box->defaultButton();
        // For "no" the last button that is not the default wins; a box with a single button is
        // answered with that one.
        for (auto* b : box->buttons())
          if (!yes && b != box->defaultButton()) answer = b;
        answer->click();
        return;
      }
    if (tries > 0) look_for_box(text, yes, tries - 1);
  });
}

}  // namespace

void answer_next_box(std::string* text, bool yes) { look_for_box(text, yes, 60); }

BoxWatch::BoxWatch() : timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->defaultButton()) {
        texts_.push_back(box->text().toStdString());
        box->defaultButton()->click();
      }
  });
  timer_->start(50);
}

// Defined here, where QTimer is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
BoxWatch::~BoxWatch() = default;

QWidget* keyboard_widget() {
  QElapsedTimer waited;
  waited.start();
  // Focus arrives as an event, so events are handled while waiting; a plain sleep would never see
  // it.
  while (!QApplication::focusWidget() && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  return QApplication::focusWidget();
}

}  // namespace testing_support
