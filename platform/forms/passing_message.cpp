#include "platform/forms/passing_message.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace forms {

void show_passing(QWidget* over, const QString& text, double seconds) {
  if (!over) return;
  QWidget* window = over->window();
  auto* old = window->findChild<QLabel*>("passing", Qt::FindDirectChildrenOnly);
  delete old;
  auto* label = new QLabel(text, window);
  label->setObjectName("passing");
  label->setStyleSheet(
      "QLabel { background: #fff8d0; color: #202020; border: 1px solid #a08000; padding: 6px 10px; }");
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
