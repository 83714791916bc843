// The dial panel `info`: it shows the call being made, talks to the modem, tells the user to
// lift the handset, and writes the call log. Idle it is hidden and disabled; it keeps the last
// request, which redial dials again.
#pragma once

#include <QFrame>
#include <functional>

#include "phonebook/rules/dial_request.h"
#include "phonebook/rules/modem.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace phonebook {

class Hub;

/// How long the panel waits: for a busy line, with the busy notice, and for the user.
struct PanelTimes {
  DialTimes modem;
  double busy_notice = 1;
  double confirm_notice = 20;
};

class DialPanel : public QFrame {
 public:
  DialPanel(Hub& hub, ModemLine& line, PanelTimes times, QWidget* parent);

  /// Takes the request into the panel and dials it. An empty number is not dialled.
  void dial(const DialRequest& request);
  /// Dials the request the panel still holds.
  void redial();
  /// Closes the port if it is open.
  void hang_up();

  /// The page-1 call buttons: hidden while a number is dialled.
  std::function<void(bool shown)> show_call_buttons;
  /// After the confirm step: redial may be used.
  std::function<void()> confirmed;
  /// After the call log got its record.
  std::function<void()> logged;
  /// The outside-line digit of the line kind in force.
  std::function<std::string()> outside_digit;

 private:
  void build();
  void show_request();
  void run();
  void idle();
  void cancel_step();
  void confirm_step();
  void write_log();

  Hub& hub_;
  ModemLine& line_;
  PanelTimes times_;
  DialRequest request_;
  QLabel* number_ = nullptr;    ///< infoLabel2
  QLabel* callback_ = nullptr;  ///< infoLabel4
  QCheckBox* vms_ = nullptr;
  QButtonGroup* type_ = nullptr;
};

}  // namespace phonebook
