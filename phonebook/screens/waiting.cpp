/*
 * Blocks the caller in a nested event loop while painting and timers go on. `let_pass` is the
 * base: `hold` repeats it in 20 ms slices under a notice, and `WatchPacer` runs one slice per call
 * before reporting Esc. The parting note alone does not wait: it returns at once and closes by
 * timer or click.
 */
#include "phonebook/screens/waiting.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

namespace phonebook {

void let_pass(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

namespace {

/// A framed line.
QLabel* framed(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("QLabel { background: #fff8d0; border: 1px solid #a08000; padding: 10px 16px; }");
  label->adjustSize();
  return label;
}

/// The notice: a framed line in the middle of the window.
QLabel* notice(QWidget* over, const QString& text) {
  QWidget* w = over->window();
  QLabel* label = framed(text, w);
  label->setObjectName("notice");
  label->move((w->width() - label->width()) / 2, (w->height() - label->height()) / 2);
  label->show();
  label->raise();
  return label;
}

/// A click closes the parting note.
class ClosesOnClick : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning false lets the label handle the press too; with WA_DeleteOnClose, close() only
  // schedules the deletion, so `watched` still exists then.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) static_cast<QWidget*>(watched)->close();
    return false;
  }
};

void hold(QWidget* over, const QString& text, double seconds, bool until_input) {
  // Made before the notice and destroyed after it, so input is watched for the whole wait.
  forms::InputWatch watch;
  QLabel* label = notice(over, text);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < seconds * 1000 && !(until_input && watch.any())) let_pass(20);
  delete label;
}

}  // namespace

void parting_note(QWidget* over, const QString& text, double seconds) {
  // Without a parent the note survives the closing of `over`; it frees itself on close.
  QLabel* note = framed(text, nullptr);
  note->setObjectName("parting");
  note->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  note->setAttribute(Qt::WA_DeleteOnClose);
  note->setAttribute(Qt::WA_ShowWithoutActivating);
  note->installEventFilter(new ClosesOnClick(note));
  QRect w = over->window()->frameGeometry();
  note->move(w.center() - note->rect().center());
  note->show();
  // `note` as the timer's context drops the call if a click has already deleted it.
  QTimer::singleShot(static_cast<int>(seconds * 1000), note, &QWidget::close);
}

void hold_notice(QWidget* over, const QString& text, double seconds) { hold(over, text, seconds, false); }
void wait_notice(QWidget* over, const QString& text, double seconds) { hold(over, text, seconds, true); }

bool WatchPacer::moment() {
  let_pass(20);
  return watch_.esc();
}

}  // namespace phonebook
