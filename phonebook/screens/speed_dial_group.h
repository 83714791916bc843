// One speed-dial group: its title and twelve buttons, each standing for a contact by name, and
// the pair of editors (a text box and a list of names) that a right-click opens on a button.
// The three groups are three of these, which differ only in their number.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "phonebook/rules/dial_request.h"
#include "phonebook/rules/speed_dial.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace phonebook {

class Hub;

class SpeedDialGroup : public QWidget {
 public:
  SpeedDialGroup(Hub& hub, int group, QWidget* parent = nullptr);

  QLabel& title() { return *title_; }
  QPushButton& button(int k) { return *buttons_.at(k - 1); }
  QLineEdit& editor() { return *editor_; }
  QComboBox& names() { return *names_; }
  bool editing() const { return target_ != 0; }

  /// The button's number (its tooltip's) and its contact, to be dialled as a telephone text.
  std::function<void(const std::string& text, const Party& party)> clicked;
  /// A right-click on the title: the group chooser is to open over it.
  std::function<void(SpeedDialGroup& group)> title_right_clicked;
  /// Stores a title chosen for the group.
  void set_title(const QString& title);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void point_at(int k);
  void click(int k);
  void open_editors(int k);
  /// The open text box and name list over their button, where it now stands.
  void place_editors();
  void commit_editor();
  void commit_names();
  void close_editors();

  Hub& hub_;
  int group_;
  QLabel* title_ = nullptr;
  std::array<QPushButton*, 12> buttons_{};
  std::array<Party, 12> parties_{};  ///< the contact each button's tooltip last found
  QLineEdit* editor_ = nullptr;      ///< TXTCAP<g>
  QComboBox* names_ = nullptr;       ///< TXTCMDCAP<g>
  int target_ = 0;                   ///< the button the editors stand on; 0 while they are closed
};

}  // namespace phonebook
