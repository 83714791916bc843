// How rules reach the operator without knowing any window: a question, a notice, the message
// line and a pause. The form kit implements it with message boxes; tests script the answers.
#pragma once

#include <string>

namespace host {

enum class Icon { none, question, stop, exclamation, information };

/// Answers of the three-way box.
enum class Choice { abort, retry, ignore };

class Operator {
 public:
  virtual ~Operator() = default;
  /// Yes/No box; true for "예".
  virtual bool ask(const std::string& text, const std::string& title, Icon icon = Icon::question) = 0;
  /// The same, with "아니오" the default: a question whose "예" cannot be undone.
  virtual bool ask_default_no(const std::string& text, const std::string& title, Icon icon) {
    return ask(text, title, icon);
  }
  /// Box with one OK button.
  virtual void tell(const std::string& text, const std::string& title = {}, Icon icon = Icon::none) = 0;
  /// Abort/Retry/Ignore box.
  virtual Choice choose(const std::string& text, const std::string& title) = 0;
  /// The main form's one-line message box; each text replaces the last.
  virtual void message_line(const std::string& text) = 0;
  /// Waits `seconds` with no screen or port event handled meanwhile.
  virtual void pause(double seconds) = 0;
};

}  // namespace host
