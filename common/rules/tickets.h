// Delivery tickets: their numbers, the row a load's ticket gets, and the one-record print buffer
// that the printouts read. Tickets are only ever appended to the day file, and only by the
// station, so the last record holds the day's highest number.
#pragma once

#include <optional>
#include <string>

#include "platform/store/table.h"
#include "platform/text/date.h"

namespace common {

/// The last record's CONO + 1, whatever its status; 1 in an empty file. Reads one record.
int next_ticket_number(const store::Table& tickets);

/// What a load's ticket is made of.
struct TicketOf {
  const store::Row& order;  ///< the schedule row, as charged with this load
  const store::Row& slot;   ///< the queue slot of the load
  int number = 0;           ///< CONO
  text::Date date;          ///< the day of issue, also after midnight
  std::string time;         ///< HHMM
};

/// Fills a ticket row (or a print buffer's) from the order and the slot. A new ticket's status is
/// the blank of a valid one.
void fill_ticket(store::Row& ticket, const TicketOf& of);

/// Overwrites record 1 of a print buffer with `ticket` and the truck of the order's load before
/// it; the buffer's status fields stay as they were. Returns the record as written.
store::Row fill_buffer(store::Table& buffer, const store::Row& ticket, const std::string& previous_truck);

/// Ticket `number` of the day; nothing when there is none. Tickets are numbered in record order,
/// so the record of that number is tried first.
std::optional<store::Row> find_ticket(const store::Table& tickets, int number);

/// The truck of the last ticket of the same order before `ticket`; blank for its first load.
std::string truck_before(const store::Table& tickets, const store::Row& ticket);

}  // namespace common
