// The station's main form and the tickets put right: the correction list with its re-route form,
// the arbitrary ticket, and the pair of buttons under a queue that declare what a truck carries.
#include <QHBoxLayout>
#include <QPushButton>

#include "common/screens/correction_list.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/ticket_form.h"
#include "platform/forms/kit.h"
#include "station/rules/shipping.h"
#include "station/screens/carried_forms.h"
#include "station/screens/dispo_form.h"
#include "station/screens/queue_panel.h"
#include "station/screens/reroute_form.h"
#include "station/screens/settings_panel.h"

namespace station {

void DispoForm::open_corrections() {
  auto* list =
      common::open_correction_list(kit(), session_, *this, *pickers_, {.reroute = [this](store::RecNo recno) {
                                     open_reroute_form(kit(), session_, *shipping_, state_, recno, [this] {
                                       for (auto* q : queues_) {
                                         q->paint_selection();
                                         q->refresh();
                                       }
                                     });
                                   }});
  // A shipper's name typed in the ticket form is the settings record's, shown here too.
  connect(list, &QObject::destroyed, this, [this] { settings_->reload(); });
}

void DispoForm::open_arbitrary() {
  auto* form = common::open_ticket_form(
      kit(), session_, *this, *pickers_, common::TicketMode::arbitrary,
      {.owner = *this, .report = [this](const std::string& t) { message(QString::fromStdString(t)); }});
  connect(form, &QObject::destroyed, this, [this] { settings_->reload(); });
}

void DispoForm::show_order(store::RecNo order) {
  schedule_->grid().refresh();
  if (order) schedule_->grid().go(order, common::ScheduleGrid::no);
}

void DispoForm::build_carried_pair() {
  carried_pair_ = new QWidget(this);
  carried_pair_->setObjectName("Commandgroup1");
  auto* row = new QHBoxLayout(carried_pair_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  for (auto [name, caption, mortar] :
       {std::tuple{"Command3", "회 차", false}, {"Command4", "몰탈추가", true}}) {
    auto* b = new QPushButton(caption, carried_pair_);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the slot's number
    connect(b, &QPushButton::clicked, this,
            [this, mortar] { kit().gate().run([this, mortar] { open_carried(mortar); }); });
    row->addWidget(b);
  }
  carried_pair_->adjustSize();
  carried_pair_->hide();
}

void DispoForm::show_carried_pair(int plant) {
  // On the line of the plant's heading, at the right edge of its queue, where nothing else stands.
  QWidget* grid = &queue(plant).grid();
  QPoint corner = grid->mapTo(this, QPoint(grid->width() - carried_pair_->width(), 0));
  carried_pair_->move(corner.x(), corner.y() - carried_pair_->height() - 1);
  carried_pair_->raise();
  carried_pair_->show();
}

void DispoForm::open_carried(bool mortar) {
  int plant = state_.selected_plant;
  QueuePanel& q = queue(plant);
  int slot = q.current_slot();
  if (!slot) return;
  q.grid().go(static_cast<store::RecNo>(slot), QueuePanel::no);
  SlotTarget target{
      .queue = shipping_->queue(plant), .plant = plant, .slot = slot, .to_number = [this, plant, slot] {
        carried_pair_->hide();
        queue(plant).refresh();
        queue(plant).grid().go(static_cast<store::RecNo>(slot), QueuePanel::no);
      }};
  // One at a time: a form left standing for another slot would write into whatever load stands
  // there when its button is pressed, so it goes, writing nothing.
  if (carried_form_) carried_form_->close();
  carried_form_ = mortar ? open_mortar_form(kit(), session_, *pickers_, std::move(target))
                         : open_return_form(kit(), std::move(target));
}

}  // namespace station
