// The schedule-entry controls of the status screen: tomorrow's and today's entry, its end, the
// day arrows with the day being entered, and the boxes that delete and recall orders.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace office {

class EntryBar : public QWidget {
 public:
  /// `allowed`: this PC enters orders (yyejung "Y"); otherwise only the heading shows.
  EntryBar(bool allowed, QWidget* parent = nullptr);

  /// The day being entered, or nothing in the status display; `other_day` shows the arrows.
  void show_day(const QString& label, bool other_day);
  void end_entry();
  void untick_delete();

  std::function<void()> on_tomorrow, on_today, on_end;
  std::function<void(int days)> on_step;
  std::function<void()> on_delete;
  std::function<void(bool on)> on_restore;

 private:
  QPushButton* button(const char* name, const QString& caption);
  QLabel* day_;
  QPushButton *next_, *previous_;
  QCheckBox *delete_, *restore_;
};

}  // namespace office
