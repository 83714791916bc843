#include "platform/forms/stray_commits.h"

#include <QInputMethodEvent>

#include "platform/forms/box.h"

namespace forms {

bool StrayCommits::drop(QObject* target, const QInputMethodEvent& e) {
  if (!e.preeditString().isEmpty()) {
    composer_ = target;
    last_ = e.preeditString();
    return false;
  }
  if (e.commitString().isEmpty() || e.commitString() != last_) return false;
  // Our boxes know whether they are composing; any other control is composing when it shows the
  // last pre-edit.
  auto* box = qobject_cast<Box*>(target);
  if (box ? box->composing() : target == composer_.data()) return false;
  last_.clear();
  return true;
}

}  // namespace forms
