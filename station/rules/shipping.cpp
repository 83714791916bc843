/*
 * Turns a queued load into a booked and, if wanted, printed ticket. issue checks the slot and
 * finds the order, record_ticket marks the slot, and book charges the order, appends the ticket
 * and fills the buffer row that print uses. The panel's issue_slot1 and the operator's by_hand
 * both go through issue, so the mark on the slot stops a second ticket on either path. book sets
 * unflushed_ and flush_books clears it, which ties the disk sync to new bookings.
 */
#include "station/rules/shipping.h"

#include <fmt/format.h>

#include <utility>

#include "common/model/ch_ip.h"
#include "common/model/song_prt.h"
#include "common/model/yejung.h"
#include "common/rules/ledger.h"
#include "common/rules/tickets.h"
#include "platform/text/failure.h"
#include "station/rules/booking_note.h"

namespace station {
using model::Area;
namespace q = ch_ip;

Shipping::Shipping(common::Session& session, const StationState& state, host::Operator& op,
                   const host::Clock& clock, ShippingScreen screen)
    : session_(session), state_(state), op_(op), clock_(clock), screen_(std::move(screen)) {
  for (int p = 1; p <= 2; ++p) {
    queues_[p - 1] = std::make_unique<PlantQueue>(session_, issue_traits(p));
    queues_[p - 1]->on_change = [this] {
      if (screen_.queue_changed) screen_.queue_changed();
    };
  }
}

Shipping::~Shipping() {
  *alive_ = false;
  try {
    flush_books();
  } catch (const text::Failure&) {  // the program ends: nobody is left to tell
  }
}

void Shipping::flush_books() {
  // The flag is cleared as it is read, so a second call without a new booking starts no sync, yet
  // still checks the earlier ones.
  if (std::exchange(unflushed_, false))
    syncer_.sync({session_.at(Area::schedule).table().path(), session_.at(Area::tickets).table().path()});
  syncer_.check();  // a sync of earlier tickets that failed is told at the next one
}

std::string Shipping::ticket_time(const store::Row& slot) const {
  std::string t = slot.get(q::TIME);
  // A stored time is kept unless it is empty or contains "-"; otherwise the clock supplies it, so
  // 9:05 becomes "0905".
  if (!t.empty() && t.find('-') == std::string::npos) return t;
  text::DateTime now = clock_.now();
  return fmt::format("{:02}{:02}", now.hour(), now.minute());
}

Issued Shipping::issue(int plant, int s, bool print) {
  PlantQueue& queue = this->queue(plant);
  const IssueTraits& t = queue.traits();
  if (queue.mark(s).issued()) {
    op_.message_line(std::string(t.already_issued));
    op_.pause(2);
    return Issued::already;
  }
  store::Row slot = queue.slot(s);
  int code = slot.get(q::CODE);
  if (slot.get(q::S_LUBE).is_zero() && slot.get(q::MOLLUBE).is_zero()) {
    // Asked for a ticket, the operator must not take this for one: a load waits for its 인쇄량,
    // and an empty slot has no load at all.
    op_.message_line(std::string(code == 0 ? t.failed : t.no_volume));
    return Issued::no_volume;
  }
  std::string time = ticket_time(slot);
  auto& schedule = session_.at(Area::schedule);
  // Code 0 is never looked up; it ends in the same refusal as a number find_order does not find.
  auto order = code == 0 ? std::nullopt : common::find_order(schedule, code);
  if (!order) {
    op_.message_line(std::string(t.failed));
    return Issued::no_order;
  }
  store::Row buffer;
  record_ticket(queue, s, slot, *order, time, buffer);
  // A ticket that is only to be recorded counts as printed here, so the caller gets Issued::ticket
  // and not Issued::unprinted.
  bool printed = !print || this->print(t.sheet, buffer);
  if (screen_.ticket_issued) screen_.ticket_issued(slot.get(q::CNO));
  schedule.go(*order);
  return printed ? Issued::ticket : Issued::unprinted;
}

void Shipping::record_ticket(PlantQueue& queue, int s, const store::Row& slot, store::RecNo order,
                             const std::string& time, store::Row& buffer) {
  int number = common::next_ticket_number(session_.at(Area::tickets).table());
  // The load counts as issued before its order is charged: a station stopped after the ticket is
  // on file does not issue it again, and one stopped before finds no ticket of that number.
  queue.mark_issued(s, number);
  try {
    book(queue.traits(), slot, order, number, time, buffer);
  } catch (...) {
    queue.mark_issued(s, std::nullopt);
    throw;
  }
}

void Shipping::book(const IssueTraits& t, const store::Row& slot, store::RecNo order, int number,
                    const std::string& time, store::Row& buffer) {
  auto& schedule = session_.at(Area::schedule).table();
  auto& tickets = session_.at(Area::tickets).table();
  const auto note = booking_note_path(session_.work);
  // The note brackets both table changes. It is written before put_on, while NUGE still has its
  // old value, and cleared after the append, so a stop in between leaves it behind.
  write_booking_note(note, {.day = session_.day,
                            .order = order,
                            .ticket = number,
                            .m3 = slot.get(q::S_LUBE),
                            .loads_before = schedule.read(order).get(yejung::NUGE)});
  common::Booked booked = common::put_on(schedule, order, slot.get(q::S_LUBE), time, slot.get(q::CNO));
  store::Row ticket = tickets.blank();
  common::fill_ticket(
      ticket,
      {.order = booked.order, .slot = slot, .number = number, .date = clock_.now().date, .time = time});
  tickets.append(ticket);
  clear_booking_note(note);
  buffer = common::fill_buffer(session_.at(t.buffer).table(), ticket, booked.previous_truck);
  unflushed_ = true;
  if (!screen_.after_showing) {
    flush_books();
  } else {
    // The step may run after this object is gone. The lambda holds its own share of the flag,
    // which the destructor sets to false, and so does not touch `this` then.
    screen_.after_showing([this, alive = alive_] {
      if (*alive) flush_books();
    });
  }
}

bool Shipping::print(common::Sheet sheet, const store::Row& buffer) {
  auto how = common::ticket_printing(
      session_, screen_.shipped_today ? screen_.shipped_today() : text::Decimal(), screen_.preview);
  flush_books();  // a ticket on paper is in the books
  // flush_books only starts the sync; this wait holds the printer back until it has ended.
  syncer_.wait();
  // guarded may swallow a failure, so `done` is set as the last act of the step: still false
  // afterwards means the printing did not complete.
  bool done = false;
  auto work = [&] {
    common::print_ticket(how, sheet, buffer, session_.at(Area::ticket_settings).table().read(1));
    done = true;
  };
  if (!screen_.guarded) return work(), true;
  screen_.guarded(work);
  if (!done)
    op_.message_line(fmt::format("{}호기 송장 {}번은 기록되었으나 인쇄되지 않았습니다.",
                                 sheet == common::Sheet::plant1 ? 1 : 2, buffer.get(song_prt::CONO)));
  return done;
}

bool Shipping::may_leave(const PlantQueue& q, int s) const {
  // An empty slot may go as well. A load whose issue was refused has neither ticket nor companion
  // mark and stays in the queue.
  return q.slot(s).get(q::CODE) == 0 || q.mark(s).ticket || q.mark(s).companion;
}

bool Shipping::refuse_printed(int plant, int s) {
  PlantQueue& q = queue(plant);
  if (!q.mark(s).issued()) return false;
  op_.message_line(std::string(q.traits().already_printed));
  op_.pause(2);
  return true;
}

Issued Shipping::by_hand(int plant, int s, Road road) {
  PlantQueue& q = queue(plant);
  const IssueTraits& t = q.traits();
  // Read once before issuing, so that removing the load and sending the frame rest on the same
  // answer.
  bool online = state_.panel[plant - 1].online;
  // The other two roads go on to issue, which also refuses a second ticket, but the load can still
  // be removed below. With no_batching, a load already issued returns Issued::already and leaves
  // the queue.
  if ((road == Road::confirm_online || road == Road::manual) && refuse_printed(plant, s))
    return Issued::already;
  Issued done = issue(plant, s, true);
  if (done == Issued::ticket)  // an unprinted ticket leaves its own message
    op_.message_line(std::string(road == Road::confirm_offline ? t.printed_offline : t.printed));
  bool leaves =
      road == Road::no_batching || road == Road::confirm_offline || (road == Road::manual && !online);
  if (leaves && may_leave(q, s)) q.remove(s);
  // On-line, the manual road keeps the load and sends the frame; off-line, it removes the load and
  // sends nothing.
  if (road == Road::manual && online) send_frame(plant);
  return done;
}

std::optional<int> Shipping::slot1_ticket(int plant) const {
  const SlotMark& m = queues_.at(static_cast<std::size_t>(plant - 1))->mark(1);
  // The companion mark comes first: 0 tells the panel replies that nothing is left to issue,
  // whereas an empty result means no ticket yet.
  return m.companion ? std::optional<int>(mortar_batch_ticket) : m.ticket;
}

text::Decimal Shipping::slot1_volume(int plant) const {
  return queues_.at(static_cast<std::size_t>(plant - 1))->slot(1).get(q::LUBE);
}

// The result can be dropped because issue has already told the operator of a refusal.
void Shipping::issue_slot1(int plant, bool print) { issue(plant, 1, print); }

void Shipping::remove_slot1(int plant) { queue(plant).remove(1); }

void Shipping::send_frame(int plant) {
  if (screen_.send_frame) screen_.send_frame(plant);
}

void Shipping::status_label(const std::string& text) {
  if (screen_.status_label) screen_.status_label(text);
}

void Shipping::print_finished(int number, const std::string& finish) {
  if (number < 1) return;  // a mortar batch: its truck's ticket was printed with the load before it
  auto& buffer = session_.at(Area::print_plant1).table();
  auto& tickets = session_.at(Area::tickets).table();
  // The count is checked first, as an empty buffer has no record 1. If ticket 12 finishes while
  // the buffer holds 13, it is filled again from ticket 12.
  bool holds = buffer.count() > 0 && buffer.read(1).get(song_prt::CONO) == number;
  if (!holds) {
    // Another plant-1 ticket was issued since: the finished load's own ticket goes back in.
    auto ticket = common::find_ticket(tickets, number);
    // A number that is not in the day's tickets prints nothing and leaves the buffer alone.
    if (!ticket) return;
    common::fill_buffer(buffer, *ticket, common::truck_before(tickets, *ticket));
  }
  store::Row stamped;
  // The changed row is copied out of the update, so the paper carries the same finish time as the
  // buffer record.
  buffer.update(1, [&](store::Row& r) {
    r[song_prt::TIME] = finish;
    stamped = r;
  });
  print(common::Sheet::plant1, stamped);
}

}  // namespace station
