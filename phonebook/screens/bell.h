// The bell: plays a sound file. A missing file, an empty path or a machine without a sound
// device plays nothing and fails nothing.
#pragma once

#include <QString>
#include <memory>

class QSoundEffect;

namespace phonebook {

class Bell {
 public:
  Bell();
  ~Bell();
  /// Plays `path` from its start.
  void ring(const QString& path);
  /// Waits, painting, until a sound that is playing has ended (at most `ms`).
  void finish(int ms);

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace phonebook
