// How long a key takes to show on screen: from the X server's stamp on the key event to the end
// of the first paint after it, written one figure a line (milliseconds) to the file named by
// KESTAL_KEY_LOG. The server stamps its events from the system's monotonic clock in whole
// milliseconds, so a figure may read up to one millisecond long. Off unless that variable is set;
// the bench reads the file.
#pragma once

#include <QObject>
#include <fstream>
#include <memory>

namespace forms {

class KeyProbe : public QObject {
 public:
  /// Watches the whole application when KESTAL_KEY_LOG is set; does nothing otherwise.
  KeyProbe();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<std::ofstream> log_;
  unsigned long key_at_ms_ = 0;
  bool waiting_ = false;
};

}  // namespace forms
