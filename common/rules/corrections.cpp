/*
 * Keeps three places in step: the day's ticket file, the copy behind the list and the orders of
 * the day schedule. open_correction_books fills the copy first; from then on one record number
 * addresses the same ticket in both files. A correction reads the stored ticket, decides by its
 * old status whether a load moves on the schedule, and writes the result into both files. The note
 * of deleted returned tickets keeps the one fact that the deleted status overwrites and a restore
 * needs.
 */
#include "common/rules/corrections.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "common/model/plant.h"
#include "common/model/song_prt.h"
#include "common/rules/ledger.h"
#include "common/rules/schedule_rows.h"
#include "common/rules/session.h"
#include "common/rules/ticket_counts.h"
#include "platform/host/read_whole.h"
#include "platform/store/save.h"
#include "platform/text/cp949.h"

namespace common {
namespace so = songjang;
using model::Chek;
using store::RecNo;
using store::Row;

TicketBooks correction_books(Session& s) {
  return {s.at(model::Area::tickets).table(), s.at(model::Area::ticket_scratch).table(),
          s.at(model::Area::schedule), s.work / "RETURNED.$$$"};
}

namespace {

/// The list's orders as index files in SODBF, kept current by every correction; nothing of ours
/// reads them. 호기 orders by the plant digit alone (its tickets then stand in record order).
void write_list_indexes(Session& s, store::Table& copy) {
  static constexpr std::pair<const char*, const char*> orders[] = {
      {"A_IDX", "CONO"},  {"B_IDX", "CODE"}, {"C_IDX", "SCODE"}, {"D_IDX", "SAHO"},
      {"E_IDX", "HCODE"}, {"F_IDX", "HYUN"}, {"O_IDX", "BCODE"}, {"P_IDX", "BHAP"},
      {"G_IDX", "TIME"},  {"H_IDX", "CNO"},  {"I_IDX", "NAME"},  {"T_IDX", "BNO"}};
  std::vector<store::StandaloneIndex> files;
  for (auto [file, field] : orders)
    files.push_back({s.local(std::string("SODBF\\") + file + ".IDX"), {file, field}});
  copy.set_standalone_indexes(std::move(files));
  copy.write_index();
}

}  // namespace

TicketBooks open_correction_books(Session& s) {
  std::vector<Row> rows = s.at(model::Area::tickets).table().rows();
  s.ws.close(static_cast<int>(model::Area::ticket_scratch));
  store::Table& copy = s.open(model::Area::ticket_scratch, store::Mode::exclusive).table();
  copy.zap();
  // Position is the key here: after the zap the first append becomes record 1, and a row left out
  // would shift the number of each later ticket.
  for (auto& r : rows) {
    // Only the rows held in memory change, so the word chosen for the list reaches the copy and
    // not the day's file.
    r[so::CHEK_CONT] = model::shown_word(r.get(so::CHEK), r.get(so::CHEK_CONT));
    copy.append(r);
  }
  write_list_indexes(s, copy);
  return correction_books(s);
}

// The texts stand in the order of Fix, whose value is the index: trip_mark is 6 and gets the
// seventh text. A new Fix needs its text at the same place.
std::string_view question(Fix fix) {
  static constexpr std::array<std::string_view, 7> asked{
      "삭제 하시겠습니까?",     "복구 하시겠습니까?",      "회차발행 하시겠습니까?", "재발행 하시겠습니까?",
      "수정발행 하시겠습니까?", "호기 수정 하시겠습니까?", "탕수 수정 하시겠습니까?"};
  return asked[static_cast<std::size_t>(fix)];
}

std::optional<std::string> refusal(Fix fix, const Row& ticket) {
  if (fix == Fix::remove || fix == Fix::restore) return std::nullopt;
  int chek = ticket.get(so::CHEK);
  if (chek == static_cast<int>(Chek::deleted)) return "삭제된 송장입니다. 먼저 복구하세요.";
  if (chek == static_cast<int>(Chek::returned)) return "회차된 송장은 고칠 수 없습니다.";
  return std::nullopt;
}

// The record must exist in both files: when the day has grown to 12 tickets since the copy was
// filled with 11, asking for ticket 12 gives nothing.
std::optional<Row> ticket_at(const TicketBooks& b, RecNo recno) {
  if (recno < 1 || recno > b.tickets.count() || recno > b.copy.count()) return std::nullopt;
  return b.tickets.read(recno);
}

namespace {

/// Writes the status into the day's file, with the status's own word, and into the copy, which
/// may show another ("복구").
Row set_status(TicketBooks& b, RecNo recno, Chek chek, std::string_view copy_word,
               const std::function<void(Row&)>& also = {}) {
  auto write = [&](store::Table& t, std::string_view word) {
    Row out;
    t.update(recno, [&](Row& r) {
      r[so::CHEK] = static_cast<int>(chek);
      r[so::CHEK_CONT] = std::string(word);
      if (also) also(r);
      out = r;
    });
    return out;
  };
  write(b.copy, copy_word);
  return write(b.tickets, model::chek_word(static_cast<int>(chek)));
}

std::optional<RecNo> order_of(TicketBooks& b, const Row& ticket) {
  return find_order(b.schedule, ticket.get(so::CODE));
}

void take_off_order(TicketBooks& b, const Row& ticket) {
  if (auto o = order_of(b, ticket)) take_off(b.schedule.table(), *o, ticket.get(so::LUBE));
}

/// The note's line of ticket `recno` of the day's file.
std::string returned_line(const TicketBooks& b, RecNo recno) {
  // The file name keeps the days apart in one note. Lines are compared whole, so record 1 is not
  // taken for record 12.
  return b.tickets.path().filename().string() + " " + std::to_string(recno);
}

std::vector<std::string> returned_lines(const TicketBooks& b) {
  std::vector<std::string> lines;
  std::istringstream in(host::read_whole(b.returned_note).value_or(""));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

void note_returned(const TicketBooks& b, RecNo recno, bool deleted) {
  if (b.returned_note.empty()) return;
  std::vector<std::string> lines = returned_lines(b);
  // Erasing first leaves one line at most per ticket, however often it is deleted and restored.
  std::erase(lines, returned_line(b, recno));
  if (deleted) lines.push_back(returned_line(b, recno));
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\n";
  store::replace_file(b.returned_note, bytes);
}

/// Whether a deleted ticket was a returned one, and the note forgets it. The word of a day's
/// file written before the note was kept says so too.
bool was_returned(const TicketBooks& b, RecNo recno, const Row& ticket) {
  bool noted = !b.returned_note.empty() && std::ranges::count(returned_lines(b), returned_line(b, recno)) > 0;
  // Asking also clears the line, so a second call for the same ticket may answer differently.
  if (noted) note_returned(b, recno, false);
  return noted || text::trim(ticket.get(so::CHEK_CONT)) == "회차";
}

}  // namespace

bool delete_ticket(TicketBooks& b, RecNo recno) {
  auto ticket = ticket_at(b, recno);
  if (!ticket || ticket->get(so::CHEK) == static_cast<int>(Chek::deleted)) return false;
  // The order is settled before the status is written: a booking that throws leaves the ticket
  // undeleted.
  if (counts(*ticket)) take_off_order(b, *ticket);
  // A returned ticket's load counts on the order it was sent on to: a restore returns it again.
  if (ticket->get(so::CHEK) == static_cast<int>(Chek::returned)) note_returned(b, recno, true);
  set_status(b, recno, Chek::deleted, "삭제");
  return true;
}

bool restore_ticket(TicketBooks& b, RecNo recno) {
  auto ticket = ticket_at(b, recno);
  if (!ticket || ticket->get(so::CHEK) != static_cast<int>(Chek::deleted)) return false;
  if (was_returned(b, recno, *ticket)) {
    mark_ticket(b, recno, Chek::returned);
    return true;
  }
  // Mirrors take_off_order: a ticket of 6 m³ deleted and then restored moves NUGE by -1 and +1,
  // and CH by -6 and +6. The status becomes valid whatever it was before the deletion.
  if (auto o = order_of(b, *ticket)) book(b.schedule.table(), *o, {.loads = 1, .m3 = ticket->get(so::LUBE)});
  set_status(b, recno, Chek::valid, "복구");
  return true;
}

// Takes the record number as given, without asking ticket_at, so the caller must have found the
// ticket first.
Row mark_ticket(TicketBooks& b, RecNo recno, Chek chek) {
  return set_status(b, recno, chek, model::chek_word(static_cast<int>(chek)));
}

// The digit is changed in each file from that file's own record, so both must agree beforehand to
// agree afterwards.
Row change_plant(TicketBooks& b, RecNo recno) {
  return set_status(b, recno, Chek::plant_changed, "호기",
                    [](Row& r) { r[so::BNO] = model::other_plant(r.get(so::BNO)); });
}

void return_ticket(TicketBooks& b, RecNo recno) {
  auto ticket = ticket_at(b, recno);
  if (!ticket || !counts(*ticket)) return;
  take_off_order(b, *ticket);
  mark_ticket(b, recno, Chek::returned);
}

void copy_to_buffer(store::Table& buffer, const Row& ticket) {
  if (buffer.count() == 0) buffer.append(buffer.blank());
  buffer.update(1, [&](Row& r) {
    const auto& fields = ticket.schema().fields();
    for (std::size_t c = 0; c < fields.size(); ++c) {
      // Fields are paired by name, not by position; a buffer field that the ticket lacks keeps its
      // old value.
      int to = r.schema().find(fields[c].name);
      if (to >= 0) r.set_value(to, ticket.value(static_cast<int>(c)));
    }
  });
}

namespace {

std::string trimmed(const Row& r, const store::Field<std::string>& f) {
  return std::string(text::trim(r.get(f)));
}

/// The first order of the buffer's customer, site and mix, compared whole: an order without a
/// site code is the order of a ticket without one.
std::optional<RecNo> matching_order(const store::Cursor& schedule, const Row& buffer) {
  for (const auto& o : schedule.rows()) {
    bool same = true;
    for (auto f : {so::SCODE, so::HCODE, so::BCODE}) same = same && trimmed(o, f) == trimmed(buffer, f);
    if (same) return o.recno();
  }
  return std::nullopt;
}

/// Copies every field that both rows have, except those listed.
void copy_fields(Row& to, const Row& from, std::initializer_list<std::string_view> except) {
  const auto& fields = from.schema().fields();
  for (std::size_t c = 0; c < fields.size(); ++c) {
    std::string_view name = fields[c].name;
    if (std::find(except.begin(), except.end(), name) != except.end()) continue;
    int at = to.schema().find(name);
    if (at >= 0) to.set_value(at, from.value(static_cast<int>(c)));
  }
}

std::optional<RecNo> new_order(TicketBooks& b, const Row& buffer, host::Operator& op) {
  auto added = append_order(b.schedule.table(), op);
  if (!added) return std::nullopt;
  b.schedule.table().update(*added, [&](Row& o) {
    // The number given by append_order stays, and so do the shipped sums, which are left to book.
    // The scheduled volume is the ticket's own: a ticket of 6 m³ makes an order of 6 m³.
    copy_fields(o, buffer, {"CODE", "YE", "CH", "JAN", "NUGE", "F_TIME", "F_CARNO"});
    o[yejung::YE] = buffer.get(so::LUBE);
  });
  return added;
}

}  // namespace

std::optional<RecNo> write_back(TicketBooks& b, RecNo recno, const Row& buffer, host::Operator& op) {
  auto old = ticket_at(b, recno);
  if (!old) return std::nullopt;
  // The target is found before any sum moves, so a failure to number a new order leaves the ticket
  // and the old order as they were.
  auto target = matching_order(b.schedule, buffer);
  if (!target) target = new_order(b, buffer, op);
  if (!target) return std::nullopt;
  // A ticket that does not count moves no sums but still takes the new fields and order number.
  // When old and new order are the same, the two bookings net out: 6 m³ corrected to 7 changes CH
  // by +1 and NUGE by 0.
  if (counts(*old)) {
    take_off_order(b, *old);
    book(b.schedule.table(), *target, {.loads = 1, .m3 = buffer.get(so::LUBE)});
  }
  int code = b.schedule.table().read(*target).get(yejung::CODE);
  for (store::Table* t : {&b.tickets, &b.copy})
    t->update(recno, [&](Row& r) {
      // The buffer carries a status too, from copy_to_buffer; leaving it out here keeps what each
      // file says, the copy's own word included.
      copy_fields(r, buffer, {"CONO", "CHEK", "CHEK_CONT"});
      r[so::CODE] = code;
    });
  return target;
}

}  // namespace common
