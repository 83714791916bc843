// The ticket correction list `sujung`, "송장관리": today's tickets as they were when it opened,
// sortable by their headers, and the corrections of the ticket under the cursor by key and by
// button: 삭제 (Del), 복구 (Ins), 회차발행 (F2), 재발행 (F3), 수정발행 (F4), 호기수정 (F5),
// 탕수수정 (F6), and M for the water-truck roster. It disables the main form until it closes.
#pragma once

#include <functional>
#include <memory>

#include "common/rules/corrections.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace common {

class MainForm;
class Pickers;
class Session;

/// What the list asks of the program that opens it.
struct CorrectionHooks {
  /// The re-route form for ticket `recno`, once the list has closed.
  std::function<void(store::RecNo recno)> reroute;
};

class CorrectionList : public forms::Form {
 public:
  CorrectionList(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers, CorrectionHooks hooks);
  ~CorrectionList() override;

  forms::Grid& grid() { return *grid_; }
  /// One correction of the ticket under the cursor, after its question; nothing without a ticket.
  void act(Fix fix);
  void water_trucks();
  /// The quit button: the schedule stands on the ticket's order, the totals are recomputed.
  void quit();
  /// Esc: the list closes and nothing else happens.
  void leave();
  /// The copy's rows afresh, after a corrected ticket went back to the day.
  void reload();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<forms::Column> columns();
  QWidget* buttons();
  void sort(int column);
  void reissue(const store::Row& ticket);
  void go(store::RecNo recno);

  Session& session_;
  MainForm& dispo_;
  Pickers& pickers_;
  CorrectionHooks hooks_;
  TicketBooks books_;
  std::unique_ptr<forms::CursorSource> source_;
  forms::Grid* grid_ = nullptr;
  int sorted_ = 0;  ///< old_colm: the column the list is ordered by
};

/// Opens the list over `dispo`, on the ticket issued last.
CorrectionList* open_correction_list(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                                     CorrectionHooks hooks);

}  // namespace common
