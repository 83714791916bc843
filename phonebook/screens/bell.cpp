/*
 * Plays one sound at a time through a single QSoundEffect, made when the first playable file is
 * rung.
 */
#include "phonebook/screens/bell.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "phonebook/screens/waiting.h"

namespace phonebook {

// Defined here, where QSoundEffect is a complete type, as the unique_ptr needs.
Bell::Bell() = default;
Bell::~Bell() = default;

void Bell::ring(const QString& path) {
  // Kept before the checks, so sound() also reports a path that could not be played.
  sound_ = path;
  QFileInfo file(path.trimmed());
  if (path.trimmed().isEmpty() || !file.isFile() || QMediaDevices::audioOutputs().isEmpty()) return;
  if (!effect_) effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  effect_->play();
}

void Bell::finish(int ms) {
  if (!effect_) return;
  QElapsedTimer t;
  t.start();
  // Loading counts as playing, since a sound just started may still be loading.
  while ((effect_->isPlaying() || effect_->status() == QSoundEffect::Loading) && t.elapsed() < ms)
    let_pass(20);
}

}  // namespace phonebook
