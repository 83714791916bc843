// The number chooser `cntTelNo`: the numbers of a telephone field that holds several, one of
// which the user picks to dial. Closed, it stands behind the pages.
#pragma once

#include <QFrame>
#include <functional>
#include <string>

#include "phonebook/rules/dial_request.h"

class QListWidget;

namespace phonebook {

class NumberChooser : public QFrame {
 public:
  explicit NumberChooser(QWidget* parent);

  /// Fills the list from `text`, one entry per part between commas, and comes to the front.
  void offer(const std::string& text, const Party& party);
  void close_chooser();
  QListWidget& list() { return *list_; }

  /// The chosen entry, cleaned, as a telephone call.
  std::function<void(const DialRequest&)> chosen;
  /// Runs a user's handler through the form's gate.
  std::function<void(std::function<void()>)> run;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void choose();

  QListWidget* list_;
  Party party_;
};

}  // namespace phonebook
