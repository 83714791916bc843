/*
 * Moves a returned load to another order. reroute_refusal checks without changing anything;
 * reroute then takes the ticket off its old order, fills the re-route slot of the new plant and
 * issues that slot through Shipping.
 */
#include "station/rules/reroute.h"

#include "common/model/ch_ip.h"
#include "common/model/songjang.h"
#include "common/rules/ledger.h"
#include "platform/text/failure.h"

namespace station {

int reroute_plant(const std::string& digit) {
  // Only the first character counts: "1" and "3" give plant 1, while "2", "0", a letter or a blank
  // give plant 2.
  return !digit.empty() && digit[0] >= '1' && digit[0] <= '9' && (digit[0] - '0') % 2 == 1 ? 1 : 2;
}

std::optional<std::string> reroute_refusal(const common::TicketBooks& books, store::RecNo recno,
                                           const RerouteTo& to) {
  auto ticket = common::ticket_at(books, recno);
  if (!ticket) return "송장이 없습니다.";
  if (auto refused = common::refusal(common::Fix::reroute, *ticket)) return refused;
  if (!common::find_order(books.schedule, to.order)) return "예정 번호를 찾을수 없습니다. !!!";
  if (ticket->get(songjang::LUBE) <= text::Decimal(0)) return "회차할 출하량이 없습니다.";
  return std::nullopt;
}

Issued reroute(Shipping& shipping, common::TicketBooks& books, StationState& state, store::RecNo recno,
               const RerouteTo& to) {
  // The order is found before anything changes: a ticket is never returned to nowhere.
  auto order = common::find_order(books.schedule, to.order);
  if (!order) throw text::Failure(text::Fault::bad_value, "예정 번호를 찾을수 없습니다. !!!");
  // Copied before return_ticket changes the books, so fill_reroute gets the load as it was
  // shipped. The order is read only afterwards and so includes the effect of the return.
  store::Row ticket = books.tickets.read(recno);
  common::return_ticket(books, recno);
  int plant = reroute_plant(to.digit);
  state.selected_plant = plant;
  PlantQueue& queue = shipping.queue(plant);
  queue.fill_reroute(books.schedule.table().read(*order), ticket, to.time, to.digit.empty() ? "0" : to.digit);
  return shipping.issue(plant, ch_ip::reroute_slot, true);
}

}  // namespace station
