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
  /// Makes `path` the bell's sound and plays it from its start.
  void ring(const QString& path);
  /// The sound the bell was last given.
  const QString& sound() const { return sound_; }
  /// Waits, painting, until a sound that is playing has ended (at most `ms`).
  void finish(int ms);

 private:
  QString sound_;
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace phonebook
