/*
 * Turns the clock's milliseconds into three hand lines and paints them over a round face. The
 * timer, a resize and the constructor all lead to `actualiza`, which restores the fixed size,
 * recomputes `hands_` and asks for a repaint; `paintEvent` only draws what is stored there.
 * `mousePressEvent` tests clicks against the same stored lines. Hands are indexed second, minute,
 * hour throughout.
 */
#include "platform/forms/analog_clock.h"

#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/host/clock.h"

namespace forms {
namespace {

constexpr double mark_size = 4;
constexpr double factors[3] = {0.95, 0.85, 0.55};  // second, minute, hour hands

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// The pull inward of a mark by the sign of its sine or cosine: -4 negative, -2 zero, 0 positive.
double by_sign(double v) {
  // The tolerance is needed because cos(90°) comes out near 6e-17, not 0.
  if (std::abs(v) < 1e-9) return -2;
  return v < 0 ? -4 : 0;
}

}  // namespace

double second_angle(int s) { return (s % 60) * 6.0; }
double minute_angle(int s) { return (s / 60 % 60) * 6.0; }
// 13:30 is 48600 s: 13.5 hours, 1.5 after the wrap at 12, so 45 degrees.
double hour_angle(int s) { return std::fmod(s / 3600.0, 12) * 30; }

// The added 90 degrees and the subtraction put angle 0 at the top and turn clockwise, as y grows
// downward: 0 gives (cx, cy - cy * f), 90 gives (cx + cx * f, cy).
QPointF hand_end(double a, double f, double cx, double cy) {
  return {cx - cx * std::cos(radians(a + 90)) * f, cy - cy * std::sin(radians(a + 90)) * f};
}

bool slants_forward(double a) { return (a >= 0 && a <= 90) || (a >= 180 && a <= 270); }

QPointF mark_at(int i, const ClockStyle& style, double cx, double cy) {
  double a = i * 6.0, s = std::sin(radians(a + 90)), c = std::cos(radians(a + 90));
  // On the 50-pixel clock, mark 15 lands at x = 25 + 25 - 4 = 46 and y = 25 - 2 = 23, so its
  // 4-pixel square touches the right edge and is centred in height.
  double dy = style.marks_by_sign ? by_sign(s) : (i >= 20 && i <= 45 ? -4 : 0);
  double dx = style.marks_by_sign ? by_sign(c) : (i >= 5 && i <= 30 ? -4 : 0);
  return {std::round(cx - cx * c + dx), std::round(cy - cy * s + dy)};
}

AnalogClock::AnalogClock(const host::Clock& clock, ClockStyle style, QWidget* parent)
    : QWidget(parent), clock_(clock), style_(style) {
  setObjectName("reloj");
  stop_ = new QLabel(" STOP", this);
  stop_->setObjectName("lblStop");
  stop_->adjustSize();
  stop_->hide();
  connect(&timer_, &QTimer::timeout, this, [this] { actualiza(); });
  timer_.start(1000);
  // Places the hands at once rather than after the first second; `stop_` must exist by now, since
  // it is centred there.
  actualiza();
}

void AnalogClock::set_running(bool running) {
  if (running) {
    timer_.start(1000);
  } else {
    timer_.stop();
  }
  stop_->setVisible(!running);
}

// isVisible() would also be false while the clock's own window is not shown.
bool AnalogClock::stop_shown() const { return !stop_->isHidden(); }

void AnalogClock::set_colorfondo(const QString&) { set_face(QColor(188, 222, 222)); }

void AnalogClock::set_face(QColor colour) {
  face_ = colour;
  update();
}

void AnalogClock::actualiza() {
  // The resize can come back here through `resizeEvent`; the size then matches, so it ends there.
  if (width() != style_.side || height() != style_.side) resize(style_.side, style_.side);
  double cx = width() / 2.0, cy = height() / 2.0;
  int s = clock_.now().millis / 1000;
  double angles[3] = {second_angle(s), minute_angle(s), hour_angle(s)};
  for (int h = 0; h < 3; ++h) hands_[h] = QLineF(QPointF(cx, cy), hand_end(angles[h], factors[h], cx, cy));
  stop_->move(static_cast<int>(cx - stop_->width() / 2.0), static_cast<int>(cy - stop_->height() / 2.0));
  update();
}

void AnalogClock::resizeEvent(QResizeEvent*) { actualiza(); }

void AnalogClock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(face_);
  // Half a pixel in, the 1-pixel outline stays wholly inside the widget.
  p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
  p.setBrush(Qt::black);
  for (int i = 0; i < 60; i += 5)
    p.drawRect(QRectF(mark_at(i, style_, width() / 2.0, height() / 2.0), QSizeF(mark_size, mark_size)));
  const int pens[3] = {1, 2, 2};
  // Hour hand first, so the red second hand ends up on top.
  for (int h = 2; h >= 0; --h) {
    p.setPen(QPen(h == 0 ? Qt::red : Qt::black, pens[h]));
    p.drawLine(hands_[h]);
  }
}

void AnalogClock::mousePressEvent(QMouseEvent* e) {
  QLineF to_point(hands_[0].p1(), e->position());
  double apart = to_point.angleTo(hands_[0]);  // 0 to 360, either side of the hand
  // An angle of 355 counts as 5 off the hand, so both sides are hit alike. This is settled before
  // the dialog opens, as the hands may move while it runs.
  bool on_second_hand = to_point.length() <= hands_[0].length() && std::min(apart, 360 - apart) < 8;
  QPointF centre(width() / 2.0, height() / 2.0);
  if (!on_second_hand && QLineF(centre, e->position()).length() > std::min(width(), height()) / 2.0)
    return;  // outside the round face
  QColor chosen = QColorDialog::getColor(face_, this);
  // A cancelled dialog gives an invalid colour, and the face stays as it was.
  if (!chosen.isValid()) return;
  if (on_second_hand) {
    set_colorfondo(
        QString("RGB(%1,%2,%3)").arg(chosen.red(), 3).arg(chosen.green(), 3).arg(chosen.blue(), 3));
  } else {
    set_face(chosen);
  }
}

}  // namespace forms
