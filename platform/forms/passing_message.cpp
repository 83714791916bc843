#include "platform/forms/passing_message.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace forms {
namespace {

/// The message goes at the next key or click, or when its time is up.
class Passing : public QLabel {
 public:
  Passing(const QString& text, QWidget* window) : QLabel(text, window) {
    setObjectName("passing");
    setStyleSheet(
        "QLabel { background: #fff8d0; color: #202020; border: 1px solid #a08000; padding: 6px 10px; }");
    qApp->installEventFilter(this);
  }
  ~Passing() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) {
      hide();
      deleteLater();
    }
    return false;  // the key or click still does what it does
  }
};

}  // namespace

void show_passing(QWidget* over, const QString& text, double seconds) {
  if (!over) return;
  QWidget* window = over->window();
  delete window->findChild<QLabel*>("passing", Qt::FindDirectChildrenOnly);
  auto* label = new Passing(text, window);
  label->adjustSize();
  label->move(window->width() - label->width() - 12, 12);
  label->show();
  label->raise();
  QPointer<QLabel> guard(label);
  QTimer::singleShot(static_cast<int>(seconds * 1000), label, [guard] {
    if (guard) guard->deleteLater();
  });
}

}  // namespace forms
