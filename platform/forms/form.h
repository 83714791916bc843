// A form: a window of the program with its object name. A form opened by another disables that
// one until it closes; a disabled form takes no input, keeps its colours and gives the keyboard
// to the form it waits for. Its controls' enter and leave fire only when the operator or the code
// moves the focus, once each, never when another window comes or goes.
#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
#include <functional>
#include <map>
#include <vector>

#include "platform/forms/keys.h"

namespace forms {

class Kit;

class Form : public QWidget {
  Q_OBJECT

 public:
  Form(Kit& kit, const QString& name, QWidget* parent = nullptr);
  ~Form() override;

  Kit& kit() { return kit_; }

  /// Takes input again, or refuses it while another form is open over this one.
  void set_input_enabled(bool enabled);
  bool input_enabled() const { return input_enabled_; }

  /// Opens `child`, disabling `owner` (if any) until the child closes.
  void open_child(Form* child, Form* owner);

  /// Handlers of a control gaining and losing the focus, run in the order they were added.
  /// `last` is the key that moved it.
  void on_enter(QWidget* control, std::function<void()> handler);
  void on_leave(QWidget* control, std::function<void(Key last)> handler);

  /// Runs when the form closes, before its owner takes input again.
  std::function<void()> on_close;

  /// The form's way out. A window without a close box can still be asked to close by the
  /// desktop (Alt+F4): that presses this button as the operator would, so the form asks its own
  /// question; a form without one refuses such a close, and so does a form waiting for another.
  void set_quit_button(QAbstractButton* button);
  /// What a close asked for by the desktop does (the program's window forwards it here).
  void request_close();
  /// Esc that no control used closes the form (the text and table windows).
  void close_on_esc(bool on) { close_on_esc_ = on; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void watch(QWidget* control);
  bool has_close_box() const;

  Kit& kit_;
  bool input_enabled_ = true;
  QPointer<Form> owner_;        ///< the form this one disabled
  QPointer<Form> waiting_for_;  ///< the child this one waits for
  std::map<QWidget*, std::vector<std::function<void()>>> enter_;
  std::map<QWidget*, std::vector<std::function<void(Key)>>> leave_;
  Key last_key_ = Key::other;
  QPointer<QAbstractButton> quit_button_;
  bool close_on_esc_ = false;
};

/// Runs the event loop until `window` is gone: a step that must wait for a window's end, while
/// ports and timers go on.
void wait_closed(QWidget* window);

}  // namespace forms
