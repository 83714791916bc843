#include "common/screens/pickers.h"

#include <QPointer>

#include "common/model/yejung.h"
#include "common/rules/session.h"
#include "common/screens/main_form.h"
#include "common/screens/picker_form.h"

namespace common {
namespace {

class OpenPickers : public Pickers {
 public:
  OpenPickers(forms::Kit& kit, Session& session, MainForm& dispo, TruckTarget trucks)
      : kit_(kit), session_(session), dispo_(dispo), trucks_(std::move(trucks)) {}
  ~OpenPickers() override { delete ed_name_; }

  void open(Master master, forms::Form* form_chk) override { show(master, form_chk, {}); }
  void pick_truck(forms::Form* form_chk, TruckReturn returned) override {
    show(Master::trucks, form_chk, std::move(returned));
  }

 private:
  void show(Master master, forms::Form* form_chk, TruckReturn returned) {
    if (ed_name_) return;  // its caller is disabled: a second opening can only come from code
    session_.pick.order = order_at(session_.pick.recpos);
    forms::Form* owner = form_chk ? form_chk : &dispo_.form();
    ed_name_ =
        new PickerForm(kit_, picker_kind(master), {session_, dispo_, owner, trucks_, std::move(returned)});
    QWidget* over = owner->window();  // the picker stands over the middle of its caller
    ed_name_->move(over->geometry().center() - QPoint(ed_name_->width() / 2, ed_name_->height() / 2));
    owner->open_child(ed_name_, owner);
    ed_name_->start();
  }

  /// The number of the order a choice is for, so that it follows the order if it moves.
  int order_at(store::RecNo recpos) const {
    if (!session_.ws.is_open(static_cast<int>(model::Area::schedule))) return 0;
    const store::Table& schedule = session_.at(model::Area::schedule).table();
    return recpos >= 1 && recpos <= schedule.count() ? schedule.read(recpos).get(yejung::CODE) : 0;
  }

  forms::Kit& kit_;
  Session& session_;
  MainForm& dispo_;
  TruckTarget trucks_;
  QPointer<PickerForm> ed_name_;  ///< the open picker; it deletes itself when it closes
};

}  // namespace

std::unique_ptr<Pickers> make_pickers(forms::Kit& kit, Session& session, MainForm& dispo,
                                      TruckTarget trucks) {
  return std::make_unique<OpenPickers>(kit, session, dispo, std::move(trucks));
}

}  // namespace common
