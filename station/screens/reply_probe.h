// How long a panel's reply takes to show: once a reply has been handled (its ticket recorded and
// the export copies written), the end of the first paint after it is noted as a time of the system's
// monotonic clock in nanoseconds, one a line, in the file named by KESTAL_REPLY_LOG. The bench
// writes the reply's last byte and reads the file. Off unless that variable is set.
#pragma once

#include <QObject>
#include <fstream>
#include <memory>

namespace station {

class ReplyProbe : public QObject {
 public:
  ReplyProbe();
  /// A reply has been handled: the next paint is its answer on the screen.
  void handled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<std::ofstream> log_;
  bool waiting_ = false;
};

}  // namespace station
