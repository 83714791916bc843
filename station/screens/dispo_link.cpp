// The station's main form and its link: the panels' messages, the tickets they issue, the keys
// that move orders into the queues.
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>

#include "common/model/ch_ip.h"
#include "common/model/yejung.h"
#include "common/rules/ledger.h"
#include "common/rules/session.h"
#include "common/screens/pickers.h"
#include "common/screens/schedule_grid.h"
#include "common/screens/trucks_panel.h"
#include "platform/forms/kit.h"
#include "platform/report/preview.h"
#include "station/rules/export_copies.h"
#include "station/rules/panel_link.h"
#include "station/rules/serial_log.h"
#include "station/rules/shipping.h"
#include "station/screens/after_paint.h"
#include "station/screens/controls_panel.h"
#include "station/screens/dispo_form.h"
#include "station/screens/queue_panel.h"
#include "station/screens/reply_probe.h"
#include "station/screens/totals_panel.h"

namespace station {
using forms::Key;
using model::Area;

// Has to run before open_ports: that opens link_, and a message arriving on it ends in received,
// which uses shipping_ and probe_, both made here.
void DispoForm::start_shipping() {
  log_ = std::make_unique<SerialLog>(session_.work, session_.day, clock_, kit().op());
  // log_ is made first because link_ takes it by reference. Members are destroyed in reverse order
  // of declaration, so the log also outlives the link.
  link_ = std::make_unique<PanelLink>(
      session_.config, *log_, [this](const ControlRole& from, const std::string& message) {
        // Replies wait while a handler asks or prints, and then run one at a time, in order.
        kit().gate().post([this, from, message] { received(from.plant, from.first_batch_only, message); });
      });
  link_->on_port_failure = [this](const std::string& what) { message(QString::fromStdString(what)); };
  after_paint_ = std::make_unique<AfterPaint>();
  // The callbacks reach the panels through this form at the moment they are called, so the status
  // label, totals, trucks and queues must exist by the first call, not yet here.
  ShippingScreen screen{
      .send_frame = [this](int plant) { send_frame(plant); },
      .status_label = [this](const std::string& t) { status_->setText(QString::fromStdString(t)); },
      .ticket_issued = [this](const std::string& truck) { after_ticket(truck); },
      .queue_changed = [this] { kit().gate().run([this] { export_queues(); }); },
      .shipped_today = [this] { return totals_->shipped(); },
      .preview = [](const report::Document& doc) { (new report::PreviewWindow(doc))->show(); },
      .guarded = [this](const std::function<void()>& step) { kit().gate().run(step); },
      .after_showing =
          [this](std::function<void()> step) {
            // The step waits twice: after_paint_ holds it first, then it is posted to the gate,
            // where it takes its turn behind panel messages already waiting.
            after_paint_->then([this, step = std::move(step)] { kit().gate().post(step); });
          },
  };
  shipping_ = std::make_unique<Shipping>(session_, state_, kit().op(), clock_, std::move(screen));
  probe_ = std::make_unique<ReplyProbe>();
}

void DispoForm::open_ports() {
  // A port that will not open is said on the message line; the station goes on without it.
  std::string said = one_line(link_->open(session_.site));
  if (!said.empty()) message(QString::fromStdString(said));
}

void DispoForm::received(int plant, bool first_batch_only, const std::string& message) {
  ControlRole role{.plant = plant, .logged = true, .first_batch_only = first_batch_only};
  // The batch switch is read when the message is handled, not when it arrived, so a change of the
  // switch also counts for replies still waiting at the gate.
  TicketTiming mode = state_.batch == 1 ? TicketTiming::at_first_batch : TicketTiming::at_finish;
  // Panel states are kept from index 0 and plants counted from 1, so plant 2 works on panel[1].
  handle_message(message, plant_traits(plant), timing(role, mode), state_.panel[plant - 1], *shipping_,
                 clock_);
  for (auto* q : queues_) q->refresh();
  probe_->handled();
}

// Sends the queue table and panel state as they stand at this moment, so a caller that changes
// either must do so before calling.
void DispoForm::send_frame(int plant) {
  kit().gate().run([&] {
    auto area = plant == 1 ? Area::queue1 : Area::queue2;
    link_->send(plant, session_.at(area).table(), state_.panel[plant - 1], kit().op());
  });
}

// Writes both queues whichever one changed, each with its schema beside its rows. Shipping reaches
// this through queue_changed, which wraps it in the gate.
void DispoForm::export_queues() {
  auto& queue1 = session_.at(Area::queue1);
  auto& queue2 = session_.at(Area::queue2);
  write_queue_copies(session_.local("imsi\\CHUL"), {queue1.table().schema(), queue1.rows()},
                     {queue2.table().schema(), queue2.rows()});
}

void DispoForm::after_ticket(const std::string& truck) {
  // The ticket is on file: copies that cannot be written are told, and the screen follows.
  kit().gate().run([this] { tot_yejung(); });
  trucks_->rebuild(truck);

  for (auto* q : queues_) q->refresh();
}

namespace {

/// Waits for one key press, handling nothing else meanwhile, and gives back its text.
class NextKey : public QObject {
 public:
  QString wait() {
    // Installed on the application, the filter sees events for every widget, whichever has the
    // focus. It is removed once the inner loop ends, or input would stay blocked.
    qApp->installEventFilter(this);
    loop_.exec();
    qApp->removeEventFilter(this);
    return text_;
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        // Keys without text, such as the arrows, give an empty string; they still end the wait but
        // match none of the caller's digits.
        text_ = static_cast<QKeyEvent*>(e)->text();
        loop_.quit();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;  // nothing else is handled while the key is awaited
      default:
        // Painting, timers and other events pass through, so the inner loop keeps the windows
        // drawn while it waits.
        return false;
    }
  }

 private:
  QEventLoop loop_;
  QString text_;
};

}  // namespace

void DispoForm::simulate_panel() {
  // By hand, as a panel would reply: not logged, and plant 1 always prints at the first batch.
  struct Fed {
    const char* message;
    int plant;
  };
  // Each digit stands for one message and the plant it is fed to: '5' hands "E" to plant 2 and so
  // works on panel[1]. The digits are distinct, so at most one entry matches; another key does
  // nothing.
  static constexpr std::pair<char, Fed> keys[] = {{'1', {"B", 1}}, {'2', {"A", 1}}, {'3', {"C", 1}},
                                                  {'4', {"B", 2}}, {'5', {"E", 2}}, {'6', {"N", 2}}};
  QString key = NextKey().wait();
  for (const auto& [k, fed] : keys) {
    if (key != QChar(k)) continue;
    // Goes straight to handle_message, past the gate's queue, the timing rule and the probe that
    // received uses.
    handle_message(fed.message, plant_traits(fed.plant), TicketTiming::at_first_batch,
                   state_.panel[fed.plant - 1], *shipping_, clock_);
    for (auto* q : queues_) q->refresh();
  }
}

void DispoForm::select(int plant) {
  // Choosing the same plant again costs no repaint. On a real change both queues are painted,
  // since one loses the mark and the other gains it.
  if (state_.selected_plant == plant) return;
  state_.selected_plant = plant;
  for (auto* q : queues_) q->paint_selection();
}

// Puts the picked order into the plant's first free slot, where code 0 means free. With codes 12,
// 0, 0 the order goes to slot 2. If all three are taken, the operator is told to wait.
void DispoForm::plant_input(int plant) {
  QueuePanel& q = queue(plant);
  for (int slot = 1; slot <= 3; ++slot) {
    if (shipping_->queue(plant).slot(slot).get(ch_ip::CODE) != 0) continue;
    store::RecNo order = session_.pick.recpos;
    // With no order picked, a free slot is left as it is and nothing is said.
    if (!order) return;
    int code = session_.at(Area::schedule).table().read(order).get(yejung::CODE);
    select(plant);
    // Slot numbers serve as record numbers of the queue grid. The cell must be current before the
    // code is typed into it.
    q.grid().go(static_cast<store::RecNo>(slot), QueuePanel::no);
    q.grid().type_cell_text(QString::number(code));  // leaving the cell enters the order
    return;
  }
  std::string p = std::to_string(plant);
  q.stand_on_first();
  message(QString::fromStdString(p + " 호기 더이상 입력이 안됨니다. 생산이 끝날때까지 기다리세요."));
}

// Gives true when the key is used up here and false when the caller should treat it as an ordinary
// key. The answer can depend on whether the key came from the schedule.
bool DispoForm::key_chk(Key k, bool from_schedule) {
  switch (k) {
    case Key::f5:
    case Key::f6:
      // F6 is swallowed at a station with one plant, so it neither presses a button nor passes on
      // to other handling.
      if (k == Key::f6 && !session_.config.two_plants()) return true;
      // Clicking the button, rather than calling plant_input, keeps key and mouse on the same
      // path.
      controls_->input_button(k == Key::f5 ? 1 : 2)->click();
      return true;
    case Key::f3:
    case Key::f4:
      open_carried(k == Key::f4);
      return true;
    case Key::f11:
    case Key::f12: {
      int plant = k == Key::f11 ? 1 : 2;
      state_.selected_plant = plant;  // without repainting the grids
      send_frame(plant);
      return true;
    }
    case Key::enter: {
      // Outside the schedule Enter keeps its ordinary meaning, as Delete does inside it.
      if (!from_schedule) return false;
      int plant = state_.selected_plant;
      store::RecNo order = schedule_->grid().current_recno();
      if (order) {
        auto entry = shipping_->queue(plant).enter(session_.at(Area::schedule).table().read(order),
                                                   std::nullopt, kit().op());
        QueuePanel& q = queue(plant);
        q.refresh();
        // The cursor lands on the volume of the slot just filled. When enter reports slot 0, it
        // goes to the first row instead.
        q.grid().go(entry.slot ? static_cast<store::RecNo>(entry.slot) : 1, QueuePanel::volume);
      }
      return true;
    }
    case Key::del:
      if (from_schedule) return false;
      remove_slot();
      return true;
    default:
      return false;
  }
}

// Prints the ticket of one slot by hand after a question. The plant is selected first, so the
// screen shows which queue is meant, and stays selected if the operator declines.
void DispoForm::issue_by_list(int plant, int slot) {
  select(plant);
  if (shipping_->refuse_printed(plant, slot)) return;  // told, before any question
  std::string p = std::to_string(plant);
  if (!kit().op().ask(p + "호기" + std::to_string(slot) + " 번 생산 자료를 인쇄합니까?", "생산입력 자료 인쇄",
                      host::Icon::stop))
    return;
  shipping_->by_hand(plant, slot, Road::manual);  // refuses a load that has its ticket, with its pause
  for (auto* q : queues_) q->refresh();
  controls_->input_button(plant)->setFocus(Qt::OtherFocusReason);
}

void DispoForm::clear_by_list(int plant, int slot) {
  select(plant);
  std::string p = std::to_string(plant);
  // The preset answer is no, so a stray Enter does not delete the load.
  if (!kit().op().ask_default_no(p + "호기" + std::to_string(slot) + " 번 생산 자료를 삭제합니까?",
                                 "생산입력 자료 삭제", host::Icon::stop))
    return;
  shipping_->queue(plant).remove(slot);
  // Cleared before send_frame, which passes this same panel state on to the link.
  if (slot == 1) state_.panel[plant - 1].batches = 0;  // the one removal that ends slot 1's lock
  send_frame(plant);
  queue(plant).refresh();
  message(QString::fromStdString(p + " 호기 삭제성공"));
  // The keyboard goes back to where the next entry starts: the schedule after plant 1, the input
  // button after plant 2.
  if (plant == 1) return focus_schedule(common::ScheduleGrid::no);
  controls_->input_button(2)->setFocus(Qt::OtherFocusReason);
}

// Removes the slot under the cursor in the selected plant's queue. The question comes before the
// slot is looked up, so with no current slot even a yes changes nothing.
void DispoForm::remove_slot() {
  if (!kit().op().ask("입력을 삭제 합니까?", "아니오 예", host::Icon::question)) return;
  int plant = state_.selected_plant;
  QueuePanel& q = queue(plant);
  int slot = q.current_slot();
  if (!slot) return;
  shipping_->queue(plant).remove(slot);
  // The frame is sent after the removal so that it carries the queue without this slot.
  send_frame(plant);
  q.refresh();
  message(QString::fromStdString(std::to_string(plant) + " 호기 삭제성공"));
}

}  // namespace station
