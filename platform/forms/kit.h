// What every form of a program shares: the handler gate, the operator's boxes, the program's name
// for the error dialog, the guard that keeps input from disabled forms, and the one that keeps an
// input method's repeated commit out of the field the cursor moved to.
#pragma once

#include <QObject>
#include <QPointer>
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
class KeysAfterClicks;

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
  QString named(const std::string& text) const;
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
  /// How the error dialog and the operator's boxes name files: the plant's names for this PC's
  /// paths, once the program knows its drives.
  std::function<std::string(const std::string&)> file_names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Keeps the operator's key or click being handed out, for the error dialog's place; an
  /// event that is no operator's (a timer, a port) forgets it.
  void note_input(QObject* watched, const QEvent& event);
  Place locate(Place given) const;

  QString program_;
  std::function<void()> quit_;
  Gate gate_;
  WindowOperator operator_;
  KeyProbe probe_;
  StrayCommits stray_;
  std::unique_ptr<KeysAfterClicks> keys_after_clicks_;
  QPointer<QWidget> input_on_;                       ///< where the operator's last key or click went
  std::string input_;                                ///< that key or click in words
  std::pair<const QEvent*, quint64> input_event_{};  ///< it, not again as it passes to a parent
};

/// The window that message boxes should stand over.
QWidget* active_window();

}  // namespace forms
