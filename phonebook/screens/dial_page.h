// Page 5 "수동걸기": the dial pad, its display and call button, beside the three speed-dial
// groups and the one chooser of group titles that serves them all.
#pragma once

#include <QWidget>
#include <array>

#include "phonebook/rules/dial_request.h"

class QComboBox;
class QLineEdit;

namespace phonebook {

class Hub;
class SpeedDialGroup;

class DialPage : public QWidget {
 public:
  DialPage(Hub& hub, QWidget* parent = nullptr);

  QLineEdit& display() { return *display_; }
  SpeedDialGroup& group(int g) { return *groups_.at(g - 1); }
  QComboBox& chooser() { return *chooser_; }
  /// Puts `text` in the display for `party` and dials it ("전화걸기").
  void call(const std::string& text, const Party& party);

 protected:
  /// An open chooser of group titles goes with its title when the window changes size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* build_pad();
  void press(const QString& key);
  void open_chooser(SpeedDialGroup& group);
  void place_chooser();
  void choose_title(int index);

  Hub& hub_;
  QLineEdit* display_ = nullptr;  ///< txtDisplay
  Party party_;                   ///< whose number the display holds; none for typed digits
  std::array<SpeedDialGroup*, 3> groups_{};
  QComboBox* chooser_ = nullptr;  ///< CBOGR1
  SpeedDialGroup* chooser_for_ = nullptr;
};

}  // namespace phonebook
