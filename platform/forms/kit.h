// What every form of a program shares: the handler gate, the operator's boxes, the program's name
// for the error dialog, the guard that keeps input from disabled forms, and the one that keeps an
// input method's repeated commit out of the field the cursor moved to.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/gate.h"
#include "platform/forms/key_probe.h"
#include "platform/forms/stray_commits.h"
#include "platform/host/operator.h"

class QWidget;

namespace forms {

class Kit;

/// The operator through message boxes over the active window.
class WindowOperator : public host::Operator {
 public:
  explicit WindowOperator(Kit& kit) : kit_(kit) {}
  bool ask(const std::string& text, const std::string& title, host::Icon icon) override;
  bool ask_default_no(const std::string& text, const std::string& title, host::Icon icon) override;
  void tell(const std::string& text, const std::string& title, host::Icon icon) override;
  host::Choice choose(const std::string& text, const std::string& title) override;
  void message_line(const std::string& text) override;
  void pause(double seconds) override;

 private:
  Kit& kit_;
};

class Kit : public QObject {
 public:
  /// `quit` ends the program at once when the operator answers "아니오" in the error dialog,
  /// which shows `error_icon`.
  Kit(QString program, std::function<void()> quit, host::Icon error_icon = host::Icon::exclamation);
  ~Kit() override;

  Gate& gate() { return gate_; }
  host::Operator& op() { return operator_; }
  const QString& program() const { return program_; }
  /// Where message_line() writes; the main form sets it.
  std::function<void(const QString&)> message_line;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString program_;
  std::function<void()> quit_;
  Gate gate_;
  WindowOperator operator_;
  KeyProbe probe_;
  StrayCommits stray_;
};

/// The window that message boxes should stand over.
QWidget* active_window();

}  // namespace forms
