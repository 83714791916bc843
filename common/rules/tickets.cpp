/*
 * Numbers, fills and finds tickets. fill_ticket() joins an order and a queue slot into a row, and
 * fill_buffer() copies such a row into the print buffer, with the previous truck that
 * truck_before() can supply. The searches rely on records standing in the order of issue.
 */
#include "common/rules/tickets.h"

#include "common/model/ch_ip.h"
#include "common/model/song_prt.h"

namespace common {
namespace so = songjang;

// With 57 in the last record the next number is 58; earlier records are not looked at.
int next_ticket_number(const store::Table& tickets) {
  store::RecNo n = tickets.count();
  return n == 0 ? 1 : tickets.read(n).get(so::CONO) + 1;
}

namespace {

/// The order's fields a ticket carries, copied as they are.
void copy_order(store::Row& ticket, const store::Row& order) {
  for (auto f : {so::SCODE, so::SAHO, so::HCODE, so::HYUN, so::BCODE, so::BHAP, so::HONHWA, so::GOL,
                 so::SIMEN, so::S_TEL, so::H_TEL, so::S_GER, so::S_HYUN})
    ticket[f] = order.get(f);
  ticket[so::PRT] = order.get(so::PRT);
  ticket[so::HON] = order.get(so::HON);
}

void copy_slot(store::Row& ticket, const store::Row& slot) {
  ticket[so::CODE] = slot.get(ch_ip::CODE);
  ticket[so::CNO] = slot.get(ch_ip::CNO);
  ticket[so::NAME] = slot.get(ch_ip::NAME);
  ticket[so::LUBE] = slot.get(ch_ip::S_LUBE);
  ticket[so::MOLTAL] = slot.get(ch_ip::MOLTAL);
  ticket[so::M_BCODE] = slot.get(ch_ip::M_BCODE);
  ticket[so::M_BHAP] = slot.get(ch_ip::M_BHAP);
  ticket[so::MOLLUBE] = slot.get(ch_ip::MOLLUBE);
  ticket[so::BNO] = slot.get(ch_ip::BNO);
}

}  // namespace

void fill_ticket(store::Row& ticket, const TicketOf& of) {
  copy_order(ticket, of.order);
  copy_slot(ticket, of.slot);
  ticket[so::DATE] = of.date;
  ticket[so::TIME] = of.time;
  ticket[so::CONO] = of.number;
  // The running count and volume are taken as they stand, so the order must be charged with this
  // load before the call.
  ticket[so::NUGE1] = of.order.get(yejung::NUGE);
  ticket[so::NUGE2] = of.order.get(yejung::CH);
  ticket[so::CHEK] = 0;  // a valid ticket
  ticket[so::CHEK_CONT] = std::string();
}

store::Row fill_buffer(store::Table& buffer, const store::Row& ticket, const std::string& previous_truck) {
  // An empty buffer first gets a blank record, so that there is a record 1 to update.
  if (buffer.count() == 0) buffer.append(buffer.blank());
  store::Row out;
  buffer.update(1, [&](store::Row& b) {
    const auto& fields = ticket.schema().fields();
    for (std::size_t c = 0; c < fields.size(); ++c) {
      std::string_view name = fields[c].name;
      if (name == so::CHEK.name || name == so::CHEK_CONT.name) continue;
      // Fields are matched by name, so the two structures may differ in order; a field the buffer
      // lacks is left out.
      int to = b.schema().find(name);
      if (to >= 0) b.set_value(to, ticket.value(static_cast<int>(c)));
    }
    b[song_prt::F_CARNO] = previous_truck;
    out = b;
  });
  return out;
}

std::optional<store::Row> find_ticket(const store::Table& tickets, int number) {
  store::RecNo n = tickets.count();
  if (number < 1) return std::nullopt;
  // Ticket 12 is looked for in record 12 first. If another number stands there, the scan runs from
  // the end, and the latest record with the number is returned.
  if (static_cast<store::RecNo>(number) <= n) {
    store::Row r = tickets.read(static_cast<store::RecNo>(number));
    if (r.get(so::CONO) == number) return r;
  }
  for (store::RecNo i = n; i >= 1; --i) {
    store::Row r = tickets.read(i);
    if (r.get(so::CONO) == number) return r;
  }
  return std::nullopt;
}

std::string truck_before(const store::Table& tickets, const store::Row& ticket) {
  int code = ticket.get(so::CODE);
  // The decrement comes before the body, so record 5 looks at 4, 3, 2 and 1, and record 1 at none.
  // Status is not tested: a deleted or returned load's truck is given too.
  for (store::RecNo i = ticket.recno(); i-- > 1;) {
    store::Row r = tickets.read(i);
    if (r.get(so::CODE) == code) return r.get(so::CNO);
  }
  return {};
}

}  // namespace common
