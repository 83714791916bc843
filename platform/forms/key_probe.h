// How long a key takes to show on screen: from the key's arrival to the first paint after it,
// written one figure a line (milliseconds) to the file named by KESTAL_KEY_LOG. Off unless that
// variable is set; the bench reads the file.
#pragma once

#include <QElapsedTimer>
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
  QElapsedTimer since_key_;
  bool waiting_ = false;
};

}  // namespace forms
