#include "station/screens/after_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace station {

AfterPaint::AfterPaint() {
  fallback_.setSingleShot(true);
  fallback_.setInterval(100);
  connect(&fallback_, &QTimer::timeout, this, [this] { run(); });
  QCoreApplication::instance()->installEventFilter(this);
}

void AfterPaint::then(std::function<void()> step) {
  steps_.push_back(std::move(step));
  if (!fallback_.isActive()) fallback_.start();
}

// The paint event is the first of its pass; the steps run once the whole pass is over.
bool AfterPaint::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::Paint && !steps_.empty() && !scheduled_) {
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { run(); });
  }
  return false;
}

void AfterPaint::run() {
  scheduled_ = false;
  fallback_.stop();
  for (auto& step : std::exchange(steps_, {})) step();
}

}  // namespace station
