// The two lists that act on a queue slot by the number the screen gives it: "수동발행" issues the
// slot's ticket now, "입력삭제" takes the slot out of its queue. "1" to "3" are plant 1's slots,
// "4" to "6" plant 2's. A list acts only on an entry the operator chose in it, by its digit or
// from its drop-down: one merely passed through on the way elsewhere does nothing.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

#include "platform/forms/keys.h"

class QComboBox;
class QGroupBox;

namespace forms {
class Form;
}

namespace station {

class SlotLists : public QWidget {
 public:
  SlotLists(forms::Form& form, bool two_plants, QWidget* parent = nullptr);

  /// The chosen slot of a plant: issue its ticket, or take it out.
  std::function<void(int plant, int slot)> on_issue, on_clear;
  /// Where an arrow key pressed in a list leads instead: the manual list to "예정복구" (forward)
  /// or "예정작업" (back), the clearing list to the schedule.
  std::function<void(bool forward)> from_manual;
  std::function<void()> from_clearing;
  std::function<void(const std::string&)> message;

  QComboBox* manual() { return manual_; }
  QComboBox* clearing() { return clearing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* list(QGroupBox* frame, const char* name);
  /// A double-click acts at once on the entry it chose.
  void double_clicked(QComboBox* list);
  void act(QComboBox* list);
  void paint(QComboBox* list, bool active);

  forms::Form& form_;
  bool two_plants_;
  QComboBox *manual_ = nullptr, *clearing_ = nullptr;
  forms::Key last_key_ = forms::Key::other;
  bool arrowed_ = false;  ///< an arrow key was pressed in the list that has the focus
  bool chosen_ = false;   ///< the operator chose an entry since the list took the focus
  int acted_on_ = -1;     ///< the entry a double-click acted on: leaving does not act on it again
  QElapsedTimer opened_;  ///< since a press opened a list's drop-down
};

}  // namespace station
