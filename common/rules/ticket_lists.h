// The two read-only ticket lists of the day: the tickets of one order and those of one truck,
// each with its m³ and, for a truck, its trips. Every ticket is listed whatever its status, so
// the operator sees a deleted or returned load beside the others; only counted loads add up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/store/result.h"

namespace common {

/// The list's own fields beside the ticket's: the line's number and the ticket's record.
inline constexpr store::Field<int> LINE_NO{"NO"};
inline constexpr store::Field<int> TICKET{"TICKET"};

struct TicketList {
  /// CNO, NAME, TIME, LUBE, CHEK_CONT, SAHO, HYUN, BHAP and BNO of each ticket, ordered by TIME
  /// (issue order among equal times), numbered 1, 2, 3 … in NO.
  std::unique_ptr<store::Result> lines;
  text::Decimal m3;  ///< of the counted tickets: neither deleted nor returned
  int trips = 0;     ///< listed loads with m³ whose word is neither "삭제" nor "회차"
};

/// The tickets of the order numbered `code`.
TicketList order_tickets(const std::vector<store::Row>& tickets, int code);
/// The tickets of truck `cno`.
TicketList truck_tickets(const std::vector<store::Row>& tickets, const std::string& cno);

/// "총 3 회" and "1204호(김철수)" over the truck's list; both empty for a truck with no tickets.
std::string trips_caption(const TicketList& list);
std::string truck_caption(const TicketList& list, const std::string& cno, const std::string& name);

}  // namespace common
