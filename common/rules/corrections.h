// Putting issued tickets right. The operator works on today's tickets through a copy of the day's
// file whose record n is ticket n; every correction writes the status into both, and the books of
// the orders move only through the ledger: a ticket that stops counting comes off its order, a
// ticket that counts again goes back on, and a corrected ticket moves from the order it names to
// the order of its customer, site and mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/model/chek.h"
#include "platform/host/operator.h"
#include "platform/store/workspace.h"

namespace common {

/// The day's tickets, their copy in the correction list and the day schedule.
struct TicketBooks {
  store::Table& tickets;
  store::Table& copy;
  store::Cursor& schedule;
  /// The station's own note of the returned tickets it deleted: the day's file says "삭제" of
  /// them as of every deleted ticket, and a restore returns them again. Empty: no note is kept.
  std::filesystem::path returned_note{};
};

class Session;

/// Empties the list's copy and fills it with every ticket of the day in record order; the copy
/// stays open for the list alone. The books of the session's tables.
TicketBooks open_correction_books(Session& session);
/// The books over the tables open now.
TicketBooks correction_books(Session& session);

enum class Fix { remove, restore, reroute, reissue, correct, plant_change, trip_mark };

/// The question asked before `fix`.
std::string_view question(Fix fix);
/// Why `fix` may not be done to `ticket`; nothing when it may. A deleted or returned ticket counts
/// on no order, so only deleting and restoring may touch it: anything else would make it count
/// again without its order being charged, or take it off twice.
std::optional<std::string> refusal(Fix fix, const store::Row& ticket);
/// Ticket `recno` of the day; nothing when the day's file has no such record.
std::optional<store::Row> ticket_at(const TicketBooks& books, store::RecNo recno);

/// 삭제: a counted ticket comes off its order; a returned one only changes its status, since it
/// already came off, and keeps the word "회차" in the day's file. False when the ticket was
/// deleted already.
bool delete_ticket(TicketBooks& books, store::RecNo recno);
/// 복구: a deleted ticket goes back on its order. The copy shows "복구", the day's file the blank
/// of a valid ticket. One deleted after its return is returned again, touching no order. False
/// for a ticket that is not deleted.
bool restore_ticket(TicketBooks& books, store::RecNo recno);
/// Marks the ticket `chek` in both places; returns the ticket as written. Nothing moves on the
/// orders.
store::Row mark_ticket(TicketBooks& books, store::RecNo recno, model::Chek chek);
/// 호기: the plant digit goes to the other plant (other_plant) and the ticket is marked.
store::Row change_plant(TicketBooks& books, store::RecNo recno);
/// 회차: the ticket is marked returned and comes off its order.
void return_ticket(TicketBooks& books, store::RecNo recno);

/// Overwrites record 1 of the buffer SONG3_PRT with every field of `ticket`, its status too.
void copy_to_buffer(store::Table& buffer, const store::Row& ticket);

/// The corrected ticket in the buffer goes back to record `recno` of the day's file and of the
/// copy. Its old volume comes off the order the stored ticket names; the new one goes on the
/// first order of the buffer's customer, site and mix, appended when the day has none. The
/// ticket keeps its number and its status, and takes the number of its order. Returns the order;
/// nothing, with nothing written, when no new order can be numbered.
std::optional<store::RecNo> write_back(TicketBooks& books, store::RecNo recno, const store::Row& buffer,
                                       host::Operator& op);

}  // namespace common
