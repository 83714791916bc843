/*
 * Builds the day's ticket lists for an order or a truck. Both go through list_of(), which picks
 * the matching tickets, sorts them, copies them into a new result and adds up volume and trips as
 * it goes; the captions read those totals afterwards.
 */
#include "common/rules/ticket_lists.h"

#include <fmt/format.h>
#include <algorithm>

#include "common/model/chek.h"
#include "common/model/field_specs.h"
#include "common/model/songjang.h"
#include "common/rules/ticket_counts.h"

namespace common {
namespace {

std::vector<store::FieldSpec> list_fields() {
  std::vector<store::FieldSpec> out = {model::number_field("NO", 4), model::number_field("TICKET", 7)};
  const auto all = songjang::fields();
  // The specs are taken from the ticket's own structure, so the list's columns follow its widths.
  // Each name must exist there, as the search result is used without a test.
  for (const char* name : {"CNO", "NAME", "TIME", "LUBE", "CHEK_CONT", "SAHO", "HYUN", "BHAP", "BNO"})
    out.push_back(*std::find_if(all.begin(), all.end(), [&](const auto& f) { return f.name == name; }));
  return out;
}

template <class Pred>
TicketList list_of(const std::vector<store::Row>& tickets, Pred keep) {
  std::vector<const store::Row*> picked;
  for (const auto& t : tickets)
    if (keep(t)) picked.push_back(&t);
  // Times are HHMM, so comparing them orders the day. The stable sort keeps equal times in the
  // order of the input.
  std::stable_sort(picked.begin(), picked.end(), [](const store::Row* a, const store::Row* b) {
    return a->get(songjang::TIME) < b->get(songjang::TIME);
  });
  TicketList list{.lines = std::make_unique<store::Result>(list_fields())};
  for (const store::Row* t : picked) {
    store::Row& line = list.lines->add();
    line[LINE_NO] = static_cast<int>(line.recno());
    // The ticket's record number leads from a sorted line back to its row in the day file.
    line[TICKET] = static_cast<int>(t->recno());
    for (const auto& f : {songjang::CNO, songjang::NAME, songjang::TIME, songjang::SAHO, songjang::HYUN,
                          songjang::BHAP, songjang::BNO})
      line[f] = t->get(f);
    const std::string word = model::shown_word(t->get(songjang::CHEK), t->get(songjang::CHEK_CONT));
    const text::Decimal m3 = t->get(songjang::LUBE);
    line[songjang::CHEK_CONT] = word;
    line[songjang::LUBE] = m3;
    // Volume and trips follow separate rules: volume goes by the status, trips by the word shown
    // and a volume above zero. A valid ticket of 0 m³ is therefore listed without being a trip.
    if (counts(*t)) list.m3 += m3;
    if (m3 > text::Decimal() && word != "삭제" && word != "회차") ++list.trips;
  }
  return list;
}

}  // namespace

TicketList order_tickets(const std::vector<store::Row>& tickets, int code) {
  return list_of(tickets, [code](const store::Row& t) { return t.get(songjang::CODE) == code; });
}

TicketList truck_tickets(const std::vector<store::Row>& tickets, const std::string& cno) {
  return list_of(tickets, [&cno](const store::Row& t) { return t.get(songjang::CNO) == cno; });
}

std::string trips_caption(const TicketList& list) {
  return list.lines->size() ? fmt::format("총 {} 회", list.trips) : std::string();
}

std::string truck_caption(const TicketList& list, const std::string& cno, const std::string& name) {
  return list.lines->size() ? fmt::format("{}호({})", cno, name) : std::string();
}

}  // namespace common
