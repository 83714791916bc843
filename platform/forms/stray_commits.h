// Some input methods commit a syllable twice when the cursor leaves the box it was composed in:
// once there, as the box is left, and again a moment later to whatever holds the cursor then.
// The second one is typing nobody did; this keeps it from landing in another field.
#pragma once

#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QObject;

namespace forms {

class StrayCommits {
 public:
  /// True when `event`, on its way to `target`, repeats the last syllable composed elsewhere and
  /// is to go nowhere.
  bool drop(QObject* target, const QInputMethodEvent& event);
  /// A key that reached the program: whatever comes next is typed afresh.
  void key_pressed() { last_.clear(); }

 private:
  QPointer<QObject> composer_;  ///< where the last pre-edit was shown
  QString last_;                ///< the last syllable composed, until something else is typed
};

}  // namespace forms
