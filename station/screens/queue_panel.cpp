/*
 * Shows one plant's queue in a grid and turns what the operator does in its cells into changes of
 * the PlantQueue that Shipping holds. Entering a cell records its slot and the load standing
 * there; the handlers that run later go through slot_in_hand() and keep(), which follow that load
 * if the queue has moved meanwhile. A confirmation passes from confirm_key() to confirmed_digit(),
 * which sends the frame to the plant's panel or has the shipment made by hand. The hooks are
 * optional, and each is tested before it is called.
 */
#include "station/screens/queue_panel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "common/model/carno.h"
#include "common/model/ch_ip.h"
#include "common/rules/ledger.h"
#include "common/rules/session.h"
#include "common/screens/theme.h"
#include "platform/forms/kit.h"
#include "platform/text/cp949.h"
#include "station/rules/panel_frame.h"
#include "station/rules/plant_traits.h"
#include "station/rules/shipping.h"
#include "station/rules/station_state.h"

namespace station {
using forms::Column;
using forms::Key;
namespace q = ch_ip;

namespace {

/// The slots as the grid shows them. When the queue moves, a row being worked follows its load.
class QueueSource : public forms::CursorSource {
 public:
  QueueSource(store::Area area, const PlantQueue& queue) : CursorSource(area), queue_(queue) {}
  void refresh() override {
    CursorSource::refresh();
    // The old loads have to be copied before the loop fills in the new ones, since find_again()
    // needs to know what a slot held before the queue moved.
    before_ = now_;
    for (int s = 1; s <= queue_slots; ++s) now_[s - 1] = queue_.mark(s).load;
  }

 private:
  // Follows the load, not the record number: one that stood in slot 3 and is now in slot 2 is
  // found at record 2.
  std::optional<Found> find_again(const store::Row& was) const override {
    store::RecNo s = was.recno();
    LoadId load = s >= 1 && s <= static_cast<store::RecNo>(queue_slots) ? before_[s - 1] : 0;
    if (load == 0) return GridSource::find_again(was);  // an empty slot stays the cell's, whatever comes in
    if (auto now = queue_.slot_of(load)) {
      if (auto i = index_of(static_cast<store::RecNo>(*now))) return Found{*i};
    }
    auto at = index_of(s);
    if (!at) return std::nullopt;
    return Found{*at, false};  // its load left: the cursor stays on the slot, on the load there now
  }

  const PlantQueue& queue_;
  std::array<LoadId, queue_slots> before_{}, now_{};  ///< the loads of the last two snapshots
};

}  // namespace

const QueuePlant& queue_plant(int plant) {
  static const QueuePlant plants[] = {{1, "Grid1", "1 호기", 0, "1 호기", "3", true, true, true, true},
                                      {2, "Grid5", "2 호기", 3, "2 호기", "4", false, false, false, false}};
  // Any number but 2 gives the first plant. The table is static, so the reference stays valid as
  // long as the program runs.
  return plants[plant == 2 ? 1 : 0];
}

QueuePanel::QueuePanel(forms::Kit& kit, common::Session& session, StationState& state, Shipping& shipping,
                       const QueuePlant& plant, QueueHooks hooks, QWidget* parent)
    : QWidget(parent),
      kit_(kit),
      session_(session),
      state_(state),
      shipping_(shipping),
      plant_(plant),
      hooks_(std::move(hooks)) {
  auto* title = new QLabel(plant.title, this);
  title->setObjectName(QString(plant.grid_name) + "_title");
  grid_ = new forms::Grid(kit.gate(), this);
  grid_->setObjectName(plant.grid_name);
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->verticalHeader()->setFixedWidth(18);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->horizontalHeader()->setFixedHeight(22);
  // The header's 22 and five rows of 21 make 127 pixels, plus the frame above and below. With both
  // scroll bars off, a taller row or header would hide the last slot.
  grid_->setFixedHeight(22 + 5 * 21 + 2 * grid_->frameWidth());  // the five slots, no more
  // Only the label is shifted: with plant 2's offset of 3 its first row reads 4, while the code
  // goes on counting its slots from 1.
  grid_->row_label = [this](int row) { return QString::number(row + 1 + plant_.shown_offset); };
  auto area = plant.plant == 1 ? model::Area::queue1 : model::Area::queue2;
  source_ = std::make_unique<QueueSource>(session.area(area), shipping_.queue(plant.plant));
  grid_->set_columns(columns());
  grid_->spread_room(true);
  grid_->set_source(source_.get());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(title);
  layout->addWidget(grid_);
  paint_selection();
}

QueuePanel::~QueuePanel() = default;

// The colour is worked out here and captured by value, so this must be called again whenever the
// selected plant changes.
void QueuePanel::paint_selection() {
  QColor c = state_.selected_plant == plant_.plant ? theme::selected_queue : theme::other_queue;
  grid_->set_row_colours({.background = [c](const store::Row&) { return c; }, .text = {}});
}

// A slot is locked when it holds no order, or when it is slot 1 and its plant has begun batching.
// With two batches done slot 1 is locked, while slot 2 with an order stays open.
bool QueuePanel::locked(int slot) const {
  store::Row r = shipping_.queue(plant_.plant).slot(slot);
  return r.get(q::CODE) == 0 || (slot == 1 && state_.panel[plant_.plant - 1].batches >= 1);
}

void QueuePanel::message(const std::string& text) { kit_.op().message_line(text); }

// Records what the cell's later handlers will act on. A load of 0 means the slot was empty, and
// then entered_slot_ identifies it instead.
void QueuePanel::entered() {
  if (hooks_.select) hooks_.select(plant_.plant);
  entered_slot_ = current_slot();
  load_ = shipping_.queue(plant_.plant).load_in(entered_slot_);
}

// Tells where the work begun at entry stands now. A load entered in slot 3 that has moved up gives
// 2, and one that has left gives nothing. An empty slot gives its own number only while it is
// still empty.
std::optional<int> QueuePanel::slot_in_hand() const {
  const PlantQueue& queue = shipping_.queue(plant_.plant);
  if (load_ != 0) return queue.slot_of(load_);
  if (entered_slot_ && queue.slot(entered_slot_).get(q::CODE) == 0) return entered_slot_;
  return std::nullopt;
}

// The value goes to the load recorded at entry, or to the slot that was empty then, not to the row
// under the cursor. Otherwise a truck typed for one load could end up on the next one after the
// queue moved up.
void QueuePanel::keep(const char* field, const store::Value& value) {
  auto change = [&](store::Row& r) { r.set_value(r.schema().column(field, r.schema().origin()), value); };
  PlantQueue& queue = shipping_.queue(plant_.plant);
  bool kept = load_ != 0 ? queue.change_load(load_, change) : queue.change_empty(entered_slot_, change);
  if (kept) grid_->refresh();  // else its load left, or one came into its empty slot: the value goes
}

std::vector<Column> QueuePanel::columns() {
  // The constants no, volume, printed, truck, time and confirm index this table, so its order has
  // to match theirs.
  struct Def {
    const char *caption, *field, *mask;
    int width;
    bool editable;
  } defs[] = {{"No", "CODE", "99", 26, true},
              {"거 래 처", "SAHO", "", 132, false},
              {"현 장 명", "HYUN", "", 132, false},
              {"규격No", "BCODE", "9-999", 46, false},
              {"규  격", "TYPE", plant_.plant == 1 ? "99-999-99XXX" : "99-999-99", 112, false},
              {"m3", "LUBE", "99.99", 42, true},
              {"인쇄량", "S_LUBE", "99.99", 46, true},
              {"차번", "CNO", "9999", 38, true},
              {"기사명", "NAME", "", 60, false},
              {"시간", "TIME", "####", 38, true},
              {"확인", "BNO", "9", 34, false}};
  std::vector<Column> cols;
  // No column stores by itself: edits reach the queue through keep() and the queue's own calls,
  // which know the load they belong to.
  for (const auto& d : defs)
    cols.push_back({.caption = d.caption,
                    .field = d.field,
                    .mask = d.mask,
                    .width = d.width,
                    .editable = d.editable,
                    .stores = false});
  // Every on_enter that replaces this one below must also call entered() first; without it the
  // handlers would act on the load of the cell entered before.
  for (auto& c : cols) c.on_enter = [this] { entered(); };
  std::string name = plant_.name;
  cols[no].on_enter = [this, name] {
    entered();
    message(std::to_string(plant_.plant) + "호기『회차(F3)』『몰탈(F4)』『예정』 중 택일");
    if (hooks_.number_entered) hooks_.number_entered(plant_.plant);
  };
  cols[no].on_key = [this](Key k) {
    if (k == Key::ins) {
      fill_from_number();
      if (hooks_.number_filled) hooks_.number_filled();
      return true;
    }
    // Key::other, Enter, Tab and the arrows are not offered to key_chk; for the other keys its
    // answer becomes this handler's.
    return k != Key::other && k != Key::enter && k != Key::tab && !forms::is_arrow(k) && hooks_.key_chk &&
           hooks_.key_chk(k);
  };
  cols[no].input_method = plant_.korean_in_number;
  cols[no].on_double_click = [this] {
    if (hooks_.key_chk) hooks_.key_chk(Key::del);
  };
  cols[no].on_leave = [this](Key) { fill_from_number(); };
  cols[volume].tooltip = "왼쪽 마우스를 더블클릭 하면 현재 6.00 m#가 자동 입력 됩니다!!!";
  cols[volume].on_enter = [this, name] {
    entered();
    store::Row r = shipping_.queue(plant_.plant).slot(current_slot());
    std::string amount = r.get(q::MOLLUBE).to_string(2);
    // MOLLUBE holds either added mortar or a returned amount; has_mortar() decides which of the
    // two the prompt names.
    bool mortar = has_mortar(r);
    if (mortar)
      message(name + " 몰탈(" + amount + ")추가임 생산량을 입력하세요.");
    else if (!r.get(q::MOLLUBE).is_zero())
      message(name + " 회차량(" + amount + ")있음 생산량을 입력하세요.");
    else
      message(name + " 생산량을 입력하세요.");
  };
  cols[volume].on_leave = [this](Key) {
    if (!grid_->cell_edited()) return;
    auto m3 = text::Decimal::from_text(grid_->cell_text().toStdString());
    auto slot = slot_in_hand();
    auto refusal = volume_refusal(plant_traits(plant_.plant), m3);
    // A refused volume whose slot is gone also goes to keep(), which drops it: there is no cell
    // left to send the cursor back to.
    if (!refusal || !slot) return keep("LUBE", m3);
    grid_->refresh();  // the panel would batch another volume: typed again, where it was typed
    grid_->go(static_cast<store::RecNo>(*slot), volume);
    message(*refusal);  // over the cell's own prompt
  };
  cols[printed].on_leave = [this](Key) {
    if (grid_->cell_edited()) keep("S_LUBE", text::Decimal::from_text(grid_->cell_text().toStdString()));
  };
  cols[printed].on_enter = [this, name] {
    entered();
    store::Row r = shipping_.queue(plant_.plant).slot(current_slot());
    // Stored on entry, over any amount typed earlier: LUBE 6.00 and MOLLUBE 0.50 propose 6.50.
    keep("S_LUBE", r.get(q::LUBE) + r.get(q::MOLLUBE));  // proposed afresh every time
    message(" " + name + " 송장에 인쇄할량을 입력하세요.");
  };
  cols[truck].on_enter = [this, name] {
    entered();
    message(locked(current_slot())
                ? name + " 이미 발행된 송장임니다.   !!!!!!!!!!"
                : name + " 차번호(뒤에서 두자리 이상)를 입력하세요. -- 『공백』이면 차량예정에서 가져옴 --");
  };
  cols[truck].on_leave = [this, name](Key) {
    auto slot = slot_in_hand();
    if (!slot) return;    // the load left while its truck was typed
    if (locked(*slot)) {  // kept as typed, without a lookup
      if (grid_->cell_edited()) keep("CNO", grid_->cell_text().toStdString());
      return message(name + " 이미 발행된 송장임니다.   !!!!!!!!!!");
    }
    look_up_truck();
  };
  cols[time].on_enter = [this, name] {
    entered();
    if (locked(current_slot())) return;
    // The dash is put only in the cell. It reaches the queue when the cell is left, because an
    // unlocked slot keeps the cell's text even when nothing was typed.
    if (text::trim(shipping_.queue(plant_.plant).slot(current_slot()).get(q::TIME)).empty())
      grid_->set_cell_text("-   ");
    message(name + " 시간을 입력하세요. (『-』는 자동)");
  };
  cols[time].on_leave = [this](Key) {
    auto slot = slot_in_hand();  // a locked slot showed no default: only what was typed is kept
    if (slot && (!locked(*slot) || grid_->cell_edited())) keep("TIME", grid_->cell_text().toStdString());
  };
  cols[confirm].on_enter = [this] {
    entered();
    int slot = current_slot();
    if (locked(slot) && plant_.plant == 1) return to_number(slot, confirm);
    // True when the field begins with a digit from 1 to 9: "2" counts, "0" and " 2" do not.
    bool mortar = shipping_.queue(plant_.plant).slot(slot).get(q::MOLTAL).find_first_of("123456789") == 0;
    std::string d = std::to_string(plant_.plant);
    message("『0』수정 『" + d + "』확인 " +
            (mortar ? "『" + std::string(plant_.mortar_digit) + "』몰탈추가" : "") + "  『 』취소 ");
  };
  for (int c : {volume, printed, truck, time, confirm}) cols[c].on_click = [this] { clicked(); };
  cols[confirm].on_typed = [this](QChar c) { confirm_key(c); };
  // Moving off the cell by key counts as confirming: the blank is no digit, so confirm_key() falls
  // back on the digit the slot holds. Del goes in as 0x7F, which confirm_key() takes as the order
  // to clear the slot.
  cols[confirm].on_key = [this](Key k) {
    if (k == Key::del) return confirm_key(QChar(0x7F)), true;
    if (k == Key::enter || k == Key::tab || k == Key::backtab || forms::is_arrow(k))
      return confirm_key(QChar(' ')), true;
    return false;
  };
  return cols;
}

void QueuePanel::clicked() {
  // What state the clicked slot is in, and the keyboard to its number where it cannot be worked.
  if (hooks_.select) hooks_.select(plant_.plant);
  int slot = current_slot();
  int batches = state_.panel[plant_.plant - 1].batches;
  std::string name = plant_.name;
  // Tested before the empty slot, so that a first slot in production is reported with its batch.
  if (slot == 1 && batches >= 1) {
    message(name + " " + batch_digit(batches) + "벳치 생산중!!!");
    return to_number(slot, grid_->current_column());
  }
  if (shipping_.queue(plant_.plant).slot(slot).get(q::CODE) == 0) {
    message(name + " 자료없음!!");
    return to_number(slot, grid_->current_column());
  }
  if (slot != 1) message(name + " 자료수정..");
}

void QueuePanel::to_number(int slot, int from) {
  // Once the click or the key that entered the cell is done; only while the cursor is still in
  // that cell, so that a move meanwhile never sends the keyboard to another slot's number.
  QTimer::singleShot(0, grid_, [this, slot, from] {
    if (current_slot() == slot && grid_->current_column() == from)
      grid_->go(static_cast<store::RecNo>(slot), no);
  });
}

// Does nothing while the keyboard is in this grid, so that a cell being typed in is not left under
// the operator's hands.
void QueuePanel::stand_on_first() {
  QWidget* typing = QApplication::focusWidget();
  if (typing && (typing == grid_ || grid_->isAncestorOf(typing))) return;
  grid_->place(1, customer);
}

// Both values go to the load recorded at the last entry, so a truck chosen after the queue has
// moved still lands on the load it was chosen for.
void QueuePanel::take_truck(const std::string& cno, const std::string& name) {
  keep("CNO", cno);
  keep("NAME", name);
}

// Runs on Ins and whenever the number cell is left, whether or not it was edited.
void QueuePanel::fill_from_number() {
  auto in_hand = slot_in_hand();
  if (!in_hand || !*in_hand) return;  // the load whose number was shown has left, or one came in
  int slot = *in_hand;
  auto number = text::Decimal::parse(grid_->cell_text().toStdString());
  int code = number ? static_cast<int>(number->whole()) : 0;
  auto& schedule = session_.at(model::Area::schedule);
  // Text that is no number becomes code 0, which is not looked up and is treated like an unknown
  // order.
  auto order = code ? common::find_order(schedule, code) : std::nullopt;
  if (order) {
    PlantQueue& queue = shipping_.queue(plant_.plant);
    auto entry = queue.enter(schedule.table().read(*order), slot, kit_.op());
    // The cell was entered on an empty slot that now holds a load. Without this, later calls of
    // keep() would still look for an empty slot and lose their values.
    if (load_ == 0 && entry.outcome == Entry::entered) load_ = queue.load_in(slot);  // the cell's load now
  } else {
    keep("CODE", text::Decimal(0));  // the slot counts as empty; its other fields stay
    message("예정 번호를 찾을수 없습니다. !!!");
  }
  grid_->refresh();
}

void QueuePanel::look_up_truck() {
  std::string typed(text::trim(grid_->cell_text().toStdString()));
  session_.pick.look_code = grid_->cell_text().toStdString();
  std::vector<store::Row> matches;
  auto& trucks = session_.at(model::Area::trucks);
  // A truck matches when its number, with blanks removed, ends in what was typed: "34" finds both
  // "12 34" and "5634". Empty input is ruled out first, since every string ends with the empty
  // one.
  for (const auto& t : trucks.rows()) {
    std::string cno;
    for (char c : t.get(carno::CNO))
      if (c != ' ') cno += c;
    if (!typed.empty() && cno.ends_with(typed)) matches.push_back(t);
  }
  auto take = [&](const std::string& cno, const std::string& driver) {
    keep("CNO", cno);
    keep("NAME", driver);
  };
  bool picker = typed.empty() || matches.empty();
  // A plant with this trait takes an unmatched number of four characters as it stands, without a
  // driver, and opens the picker when two or more trucks match. Otherwise the first match is
  // taken, however many there are.
  if (plant_.counts_truck_matches) {
    if (matches.empty() && typed.size() == 4) return take(typed, "");  // a truck not in the table
    picker = picker || matches.size() >= 2;
    auto first = trucks.rows();
    // The record handed over with the request: the first match, else the first truck of the table,
    // else 0 when the table is empty.
    session_.pick.car_recno = !matches.empty() ? matches.front().recno()
                              : first.empty()  ? 0
                                               : first.front().recno();
  }
  if (picker) {
    session_.pick.head = common::PickRequest::Mode::into_schedule;
    session_.pick.isediting = false;
    if (hooks_.pick_truck) hooks_.pick_truck();
    return;
  }
  take(matches.front().get(carno::CNO), matches.front().get(carno::NAME));
}

void QueuePanel::confirm_key(QChar key) {
  // The key belongs to the load the cell was entered for, never to one that took its row since.
  auto in_hand = slot_in_hand();
  if (!in_hand || !*in_hand || locked(*in_hand)) return;  // gone, empty, or slot 1 being weighed
  int slot = *in_hand;
  if (hooks_.select) hooks_.select(plant_.plant);
  PlantQueue& queue = shipping_.queue(plant_.plant);
  if (key == QChar(0x7F)) {  // Del: the slot is cleared where it stands
    queue.clear(slot);
    grid_->refresh();
    if (hooks_.after_confirm) hooks_.after_confirm();
    return;
  }
  // A digit outside Latin-1 becomes 0 here and so counts as no digit.
  char digit = key.isDigit() ? static_cast<char>(key.toLatin1()) : 0;
  if (!digit) {  // Enter and any other key confirm again with the digit the slot holds
    // A slot holding "3" is confirmed as 3 again; one without a leading digit gets '0' and takes
    // the branch below, which withdraws the confirmation.
    std::string bno = queue.slot(slot).get(q::BNO);
    digit = !bno.empty() && std::isdigit(static_cast<unsigned char>(bno[0])) ? bno[0] : '0';
  }
  if (digit == '0') {
    keep("CHK", text::Decimal(0));
    keep("BNO", std::string(queue.traits().plain_digit));
    if (hooks_.after_confirm) hooks_.after_confirm();
    if (plant_.plant == 2) grid_->go(static_cast<store::RecNo>(slot), no);
    return;
  }
  // Checked before confirmed_digit(), so that a refused volume leaves the digit unstored and no
  // frame is sent.
  if (auto refusal = volume_refused(slot)) {  // the volume is to be typed again
    grid_->go(static_cast<store::RecNo>(slot), volume);
    return message(*refusal);
  }
  confirmed_digit(slot, digit);
  grid_->refresh();
  if (hooks_.after_confirm) hooks_.after_confirm();
}

// Applies only while the plant's panel is online and the slot has a truck, an order and a volume
// other than zero; in any other case nothing would be batched from it.
std::optional<std::string> QueuePanel::volume_refused(int slot) const {
  store::Row r = shipping_.queue(plant_.plant).slot(slot);
  bool to_batch = !r.get(q::CNO).empty() && r.get(q::CODE) != 0 && !r.get(q::LUBE).is_zero();
  if (!state_.panel[plant_.plant - 1].online || !to_batch) return std::nullopt;
  return volume_refusal(plant_traits(plant_.plant), r.get(q::LUBE));  // the panel would batch another
}

void QueuePanel::confirmed_digit(int slot, char digit) {
  int p = plant_.plant;
  bool online = state_.panel[p - 1].online;
  store::Row r = shipping_.queue(p).slot(slot);
  bool has_load = !r.get(q::CNO).empty() && r.get(q::CODE) != 0;
  bool to_batch = has_load && !r.get(q::LUBE).is_zero();
  // Nothing to batch but an amount to print: a LUBE of 0.00 with an S_LUBE of 3.00 goes to
  // by_hand() without a question.
  bool no_batching = has_load && r.get(q::LUBE).is_zero() && !r.get(q::S_LUBE).is_zero();
  if (online || plant_.stores_offline_digit) {
    keep("BNO", std::string(1, digit));
    // The character becomes its number, '3' giving 3, so CHK and BNO hold the same digit.
    keep("CHK", text::Decimal(digit - '0'));
  }
  std::string name = plant_.name;
  if (online) {
    if (to_batch) {
      // The frame goes out before the question about the ticket, so the answer decides only about
      // printing and not about the batch.
      shipping_.send_frame(p);
      if (!plant_.asks_online) return;
      if (state_.panel[p - 1].batches == 0 && hooks_.status) hooks_.status("  1호기 생산 대기중!! ");
      if (kit_.op().ask("송장을 인쇄 합니까?", "아니오 예", host::Icon::question)) {
        shipping_.by_hand(p, slot, Road::confirm_online);
      } else {
        message(name + " 송장인쇄안함!");
      }
    } else if (no_batching) {
      shipping_.by_hand(p, slot, Road::no_batching);
    }
    return;
  }
  // Offline no frame is sent; the answer alone decides whether by_hand() runs.
  if (kit_.op().ask("송장을 인쇄 합니까?", "아니오 예", host::Icon::question)) {
    shipping_.by_hand(p, slot, Road::confirm_offline);
  } else {
    message(name + " 송장인쇄안함!");
  }
}

}  // namespace station
