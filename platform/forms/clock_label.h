// The date and time on a main form: four-digit year, 24-hour time with seconds.
#pragma once

#include <QLabel>

namespace host {
class Clock;
}

namespace forms {

class ClockLabel : public QLabel {
 public:
  ClockLabel(const host::Clock& clock, QWidget* parent = nullptr);
  /// Shows the clock's time now.
  void tick();

 private:
  const host::Clock& clock_;
};

}  // namespace forms
