/*
 * A label that rewrites its text every second from a clock held by reference, so the clock must
 * outlive it.
 */
#include "platform/forms/clock_label.h"

#include <QTimer>

#include "platform/host/clock.h"

namespace forms {

ClockLabel::ClockLabel(const host::Clock& clock, QWidget* parent) : QLabel(parent), clock_(clock) {
  setObjectName("clock");
  setAlignment(Qt::AlignCenter);
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &ClockLabel::tick);
  timer->start(1000);
  // The timer's first timeout comes a second later.
  tick();
}

void ClockLabel::tick() { setText(QString::fromStdString(clock_.now().text())); }

}  // namespace forms
