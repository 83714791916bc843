#include "station/rules/plant_queue.h"

#include "common/model/ch_ip.h"
#include "common/model/day_files.h"
#include "common/model/songjang.h"
#include "common/model/yejung.h"
#include "common/rules/tickets.h"
#include "platform/text/cp949.h"
#include "station/rules/issued_note.h"

namespace station {
namespace q = ch_ip;
using text::Decimal;

namespace {

/// A truck takes 7 m³; what it already carries as mortar or returned concrete is less to batch.
/// Past the schedule nothing is proposed and the operator types the volume.
Decimal proposed_volume(const Decimal& remaining, const Decimal& carried) {
  Decimal v = (remaining < Decimal(7) ? remaining : Decimal(7)) - carried;
  return v < Decimal(0) ? Decimal(0) : v;
}

}  // namespace

namespace {

/// The designation a slot shows: the mix's designation as stored, then the head of its admixture.
std::string designation(const store::Row& order) {
  auto raw = [&](std::string_view name) {
    return order.raw(order.schema().column(name, order.schema().origin()));
  };
  return text::from_cp949(std::string(raw("BHAP")) + text::fit_bytes(raw("HONHWA"), 9));
}

}  // namespace

void put_order(store::Row& slot, const store::Row& order) {
  slot[q::CODE] = order.get(yejung::CODE);
  slot[q::SAHO] = order.get(yejung::SAHO);
  slot[q::HYUN] = order.get(yejung::HYUN);
  slot[q::TYPE] = designation(order);
  slot[q::BCODE] = order.get(yejung::BCODE);
  slot[q::CHK] = 0;
}

bool has_mortar(const store::Row& slot) {
  std::string m = slot.get(q::MOLTAL);
  return m.size() == 1 && m[0] >= '1' && m[0] <= '9';
}

PlantQueue::PlantQueue(common::Session& session, const IssueTraits& traits)
    : session_(session), traits_(traits) {
  if (!session_.area(traits_.queue).is_open()) return;  // told at the start; its uses fail alike
  for (int s = 1; s <= queue_slots; ++s) load_in(s);    // loads left from the last run
  restore_marks();
}

namespace {

bool same_load(const store::Row& slot, const IssuedLoad& l) {
  return slot.get(q::CODE) == l.order && text::trim(slot.get(q::CNO)) == l.truck;
}

}  // namespace

/// False when the ticket's day file is there and lacks it: the booking was cut short and taken off
/// its order at the start, so the load is to be issued again.
bool PlantQueue::ticket_on_file(const IssuedLoad& l) const {
  if (!l.ticket) return true;
  if (l.day == session_.day) {
    if (!session_.area(model::Area::tickets).is_open()) return true;
    return common::find_ticket(session_.at(model::Area::tickets).table(), *l.ticket).has_value();
  }
  auto file = model::day_file_path(session_.work, model::DayFile::tickets, l.day);
  return !std::filesystem::exists(file) || common::find_ticket(*store::Table::open(file), *l.ticket);
}

void PlantQueue::restore_marks() {
  for (const IssuedLoad& l : read_issued_note(issued_note_path(session_.work, traits_.plant))) {
    if (!ticket_on_file(l)) continue;
    std::optional<int> at;
    for (int s = 0; s <= queue_slots && !at; ++s) {  // its own slot first, then wherever it moved
      int k = s == 0 ? l.slot : s;
      if (k >= 1 && k <= queue_slots && marks_.at(k).load && !marks_.at(k).issued() && same_load(slot(k), l))
        at = k;
    }
    if (!at) continue;
    marks_.at(*at).ticket = l.ticket;
    marks_.at(*at).companion = l.companion;
    marks_.at(*at).issued_on = l.day;
  }
}

void PlantQueue::changed() {
  note_marks();
  if (on_change) on_change();
}

void PlantQueue::note_marks() {
  std::vector<IssuedLoad> issued;
  for (int s = 1; s <= queue_slots; ++s) {
    const SlotMark& m = marks_.at(s);
    if (!m.issued()) continue;
    store::Row r = slot(s);
    issued.push_back({.slot = s,
                      .order = r.get(q::CODE),
                      .truck = std::string(text::trim(r.get(q::CNO))),
                      .ticket = m.ticket,
                      .companion = m.companion,
                      .day = m.issued_on.empty() ? session_.day : m.issued_on});
  }
  write_issued_note(issued_note_path(session_.work, traits_.plant), issued);
}

void PlantQueue::mark_issued(int s, std::optional<int> number) {
  marks_.at(s).ticket = number;
  marks_.at(s).issued_on = session_.day;
  note_marks();  // the table is as it was
}

store::Table& PlantQueue::table() const { return session_.at(traits_.queue).table(); }

store::Row PlantQueue::empty_slot() const {
  // An empty slot carries its plant's digit: a load entered and issued before it is confirmed
  // still counts for the plant that batched it, not for the plant a blank digit would name.
  store::Row r = table().blank();
  r[q::CODE] = 0;
  r[q::BNO] = std::string(traits_.plain_digit);
  return r;
}

store::Row PlantQueue::slot(int s) const {
  return s >= 1 && static_cast<store::RecNo>(s) <= table().count() ? table().read(s) : empty_slot();
}

void PlantQueue::ensure_slots(int count) {
  while (table().count() < static_cast<store::RecNo>(count)) table().append(empty_slot());
}

LoadId PlantQueue::load_in(int s) {
  SlotMark& m = marks_.at(s);
  if (slot(s).get(q::CODE) == 0)
    m = {};
  else if (m.load == 0)
    m.load = marks_.new_load();
  return m.load;
}

EntryResult PlantQueue::enter(const store::Row& order, std::optional<int> slot_given, host::Operator& op) {
  if (order.get(yejung::JAN) <= Decimal(0)) {
    if (order.get(yejung::SCODE).starts_with("2")) {
      op.tell("관수 예정 초과 입니다. 더이상 출하 안됨니다.", {}, host::Icon::stop);
      return {Entry::refused};
    }
    if (!op.ask("예정 초과 입니다, 계속 출하 하시겠습니까?", "아니오 예")) return {Entry::declined};
  }
  int s = slot_given.value_or(0);
  if (s == 0) {
    for (int k = 1; k <= last_moving_slot && s == 0; ++k)
      if (slot(k).get(q::CODE) == 0) s = k;
    if (s == 0 || s >= last_moving_slot) return {Entry::full};
  }
  ensure_slots(s);
  bool was_empty = slot(s).get(q::CODE) == 0;
  store::Row written;
  table().update(s, [&](store::Row& r) {
    put_order(r, order);
    if (r.get(q::LUBE).is_zero()) r[q::LUBE] = proposed_volume(order.get(yejung::JAN), r.get(q::MOLLUBE));
    written = r;
  });
  if (was_empty) marks_.at(s) = {.load = marks_.new_load()};  // a new load has no ticket yet
  if (has_mortar(written)) fill_companion(s, order, written);
  changed();
  return {Entry::entered, s};
}

void PlantQueue::fill_companion(int s, const store::Row& order, const store::Row& written) {
  int c = s + 1;
  if (c > queue_slots || static_cast<store::RecNo>(c) > table().count()) return;
  table().update(c, [&](store::Row& r) {
    r[q::CODE] = order.get(yejung::CODE);
    r[q::SAHO] = order.get(yejung::SAHO);
    r[q::HYUN] =
        text::from_cp949(text::fit_bytes(text::to_cp949(order.get(yejung::HYUN)), 10)) + "(몰탈추가)";
    r[q::BCODE] = written.get(q::M_BCODE);
    r[q::TYPE] = written.get(q::M_BHAP);
    r[q::CHK] = 0;
  });
  SlotMark& m = marks_.at(c);
  // The batch rides on the truck of the load before it and gets no ticket of its own.
  if (!m.companion) m = {.load = marks_.new_load(), .companion = true};
}

void PlantQueue::remove(int s) {
  if (s < 1 || s > queue_slots || static_cast<store::RecNo>(s) > table().count()) return;
  int last = s > last_moving_slot ? s : std::min<int>(last_moving_slot, static_cast<int>(table().count()));
  std::vector<store::Row> moved;
  for (int k = s + 1; k <= last; ++k) moved.push_back(table().read(k));
  moved.push_back(empty_slot());
  table().replace_records(s, moved);
  for (int k = s; k < last; ++k) marks_.at(k) = marks_.at(k + 1);
  marks_.at(last) = {};
  changed();
}

void PlantQueue::clear(int s) {
  store::Row before = slot(s);
  if (has_mortar(before) && s < queue_slots && static_cast<store::RecNo>(s) < table().count()) {
    table().update(s + 1, [](store::Row& r) {
      r[q::CODE] = 0;
      for (auto f : {q::SAHO, q::HYUN, q::BCODE, q::TYPE}) r[f] = std::string();
      r[q::CHK] = 0;
      r[q::LUBE] = Decimal(0);
    });
    marks_.at(s + 1) = {};
  }
  table().update(s, [&](store::Row& r) {
    r[q::CHK] = 0;
    r[q::BNO] = std::string(traits_.plain_digit);
    r[q::CODE] = 0;
    for (auto f : {q::SAHO, q::HYUN, q::TYPE, q::BCODE, q::CNO, q::NAME, q::MOLTAL}) r[f] = std::string();
    r[q::MOLLUBE] = Decimal(0);
    r[q::LUBE] = Decimal(0);
  });
  marks_.at(s) = {};
  changed();
}

bool PlantQueue::change_load(LoadId load, const std::function<void(store::Row&)>& change) {
  auto s = marks_.slot_of(load);
  if (!s) return false;
  table().update(*s, change);
  changed();
  return true;
}

bool PlantQueue::change_empty(int s, const std::function<void(store::Row&)>& change) {
  if (s < 1 || static_cast<store::RecNo>(s) > table().count() || slot(s).get(q::CODE) != 0) return false;
  table().update(s, change);
  changed();
  return true;
}

}  // namespace station
