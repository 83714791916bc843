// The analog clock: a round face with twelve marks and three hands that a one-second timer moves
// to the clock's time, and " STOP" in the middle while it is stopped. One widget serves both
// programs' clocks; they differ in size and in how the marks are pulled inside the face. No
// screen places it.
#pragma once

#include <QColor>
#include <QLineF>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace host {
class Clock;
}

namespace forms {

struct ClockStyle {
  int side;            ///< the clock keeps this size, in pixels, whatever it is given
  bool marks_by_sign;  ///< marks pulled in by the sign of their sine and cosine (else by position)
};
inline constexpr ClockStyle small_clock{50, true};
inline constexpr ClockStyle large_clock{100, false};

/// Angles in degrees clockwise from twelve, for `s` seconds since midnight: the second and
/// minute hands in whole steps, the hour hand continuously.
double second_angle(int s);
double minute_angle(int s);
double hour_angle(int s);

/// A hand of length `factor` at `angle` from the centre (cx, cy): where it ends.
QPointF hand_end(double angle, double factor, double cx, double cy);
/// True when the hand slants "/" (0 to 90 or 180 to 270 degrees, both ends included).
bool slants_forward(double angle);
/// The top left corner of the mark at minute position `i` (0, 5, ... 55).
QPointF mark_at(int i, const ClockStyle& style, double cx, double cy);

class AnalogClock : public QWidget {
 public:
  AnalogClock(const host::Clock& clock, ClockStyle style, QWidget* parent = nullptr);

  /// relojactivo: the timer runs and " STOP" is hidden, or the hands stand and it shows.
  void set_running(bool running);
  bool running() const { return timer_.isActive(); }
  bool stop_shown() const;
  /// colorfondo: whatever is given, the face turns RGB(188,222,222).
  void set_colorfondo(const QString& colour);
  void set_face(QColor colour);
  QColor face() const { return face_; }
  /// actualiza: back to its size, the hands placed for the clock's time.
  void actualiza();
  QLineF second_hand() const { return hands_[0]; }
  QLineF minute_hand() const { return hands_[1]; }
  QLineF hour_hand() const { return hands_[2]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  /// A click on the second hand or the face opens the colour chooser.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const host::Clock& clock_;
  ClockStyle style_;
  QTimer timer_;
  QColor face_ = Qt::white;
  QLineF hands_[3];
  QLabel* stop_;
};

}  // namespace forms
