// Steps that should wait until the screen shows what was just done, such as waiting for the disk
// after a ticket: each runs once the next paint is over, or after a tenth of a second when
// nothing is painted.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace station {

class AfterPaint : public QObject {
 public:
  AfterPaint();
  void then(std::function<void()> step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run();

  std::vector<std::function<void()>> steps_;
  QTimer fallback_;
  bool scheduled_ = false;
};

}  // namespace station
