// The station's roster of today's water trucks `o_chul`, "물차 확인 및 입력": the trucks that carried
// water and their trips, typed in place, sorted by number or driver, a truck registered through
// the truck picker. It disables the main form until it is hidden.
#pragma once

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace forms {
class Box;
class CursorSource;
}  // namespace forms

namespace common {

class MainForm;
class Pickers;
class Session;

class WaterRosterForm : public forms::Form {
 public:
  WaterRosterForm(forms::Kit& kit, Session& session, Pickers& pickers);
  ~WaterRosterForm() override;

  forms::Grid& grid() { return *grid_; }
  /// 차 등록: a truck of the truck picker, asked for and added unless it is on the roster.
  void register_truck();
  void add_row();
  /// 삭제 and Del: the current row, after `question`.
  void delete_row(const std::string& question);

 private:
  QWidget* search_row();
  QWidget* buttons();
  std::vector<forms::Column> columns();
  void sort(int column);
  void go(store::RecNo recno, int column = 0);
  void confirm_truck(const std::string& picked);

  Session& session_;
  Pickers& pickers_;
  std::unique_ptr<forms::CursorSource> source_;
  forms::Grid* grid_ = nullptr;
  forms::Box* number_ = nullptr;  ///< 찾는번호
  forms::Box* name_ = nullptr;    ///< 찾는이름
  store::RecNo current_ = 0;      ///< WA_RECNO
};

/// Opens the roster over `dispo`, disabling it unless another form already holds it disabled
/// (the correction list, which the roster leaves enabled).
WaterRosterForm* open_water_roster(forms::Kit& kit, Session& session, MainForm& dispo, Pickers& pickers,
                                   bool disables = true);

}  // namespace common
