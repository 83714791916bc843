/*
 * Works out what choosing a record in a picker changes, then carries it out in a separate step.
 * The deciding functions only read the picked row and the case and return a ChoiceWrites, while
 * write_fields later puts its fields into a table and leaves its boxes to the caller. A mix has to
 * pass through derive_for_choosing first, because the decision copies TYPE and HONHWA from the row
 * it is handed. Codes are checked for width just before a row is updated, so a refusal comes as an
 * exception from the writing step, not from the decision.
 */
#include "common/rules/picker_choice.h"

#include <algorithm>
#include "platform/text/cp949.h"
#include "platform/text/failure.h"

#include "common/model/baehap.h"
#include "common/model/designation.h"
#include "common/model/work_area.h"
#include "common/model/yejung.h"

namespace common {
namespace {

using Mode = PickRequest::Mode;

/// One master's fields as a choice copies them: into a row, and into the ticket form's boxes.
struct Copy {
  std::vector<Assign> row;
  std::vector<Assign> boxes;
};

std::string field(const store::Row& r, std::string_view name) {
  return r.get(store::Field<std::string>(name));
}

// The same value goes out under two names, the field's and the box's. In `row` the code comes
// first, and buffer_fields relies on that order. `mortar` matters for mixes alone.
Copy copy_of(Master m, const store::Row& r, bool mortar) {
  auto f = [&](std::string_view name) { return field(r, name); };
  switch (m) {
    case Master::customers:
      return {{{"SCODE", f("GCODE")}, {"SAHO", f("GERAE")}, {"S_TEL", f("TEL")}, {"S_GER", f("REMK")}},
              {{"Text2", f("GCODE")}, {"Text3", f("GERAE")}}};
    case Master::sites:
      return {{{"HCODE", f("HCODE")}, {"HYUN", f("HYUNJANG")}, {"H_TEL", f("TEL")}, {"S_HYUN", f("REMK")}},
              {{"Text4", f("HCODE")}, {"Text5", f("HYUNJANG")}}};
    case Master::aggregates:
      return {{{"GNO", f("GNO")}, {"GOL", f("GOL")}}, {{"Text12", f("GNO")}, {"Text13", f("GOL")}}};
    case Master::cements:
      return {{{"SNO", f("SNO")}, {"SIMEN", f("SIMENT")}}, {{"Text22", f("SNO")}, {"Text21", f("SIMENT")}}};
    case Master::trucks:
      return {{{"CNO", f("CNO")}, {"NAME", f("NAME")}}, {{"Text7", f("CNO")}, {"Text8", f("NAME")}}};
    case Master::mixes:
      break;
  }
  std::string code = f("BCODE"), type = f("TYPE");
  if (mortar)
    return {{{"M_BCODE", code}, {"M_BHAP", type}, {"MOLTAL", model::mortar_ratio(type)}},
            {{"Text25", code}, {"Text23", type}, {"Text18", model::mortar_ratio(type)}}};
  return {{{"BCODE", code}, {"BHAP", type}, {"HONHWA", f("HONHWA")}}, {{"Text14", code}, {"Text15", type}}};
}

/// The ticket buffer takes only the names of aggregates and cements; their codes go to the boxes.
std::vector<Assign> buffer_fields(Master m, std::vector<Assign> row) {
  // Drops the leading code: {GNO, GOL} becomes {GOL}, {SNO, SIMEN} becomes {SIMEN}.
  if (m == Master::aggregates || m == Master::cements) row.erase(row.begin());
  return row;
}

ChoiceWrites at_station(Master m, const store::Row& r, const ChoiceCase& c) {
  Copy copy = copy_of(m, r, c.mortar && m == Master::mixes);
  // Tested before everything else, so an arbitrary or corrected issue sends even a truck or a
  // mortar mix to the ticket buffer.
  if (c.issue.arbitrary || c.issue.corrected)
    return {Into::ticket_buffer, buffer_fields(m, copy.row), copy.boxes};
  // With an ordinary issue a mortar mix reaches no table, and its boxes are Text5, Text3 and Text2
  // instead of the ones copy_of names.
  if (m == Master::mixes && c.mortar) {
    std::string code = field(r, "BCODE"), type = field(r, "TYPE");
    return {Into::nothing, {}, {{"Text5", code}, {"Text3", type}, {"Text2", model::mortar_ratio(type)}}};
  }
  // Stands ahead of the choose_only test, so a truck still goes to the queue slot in that mode.
  if (m == Master::trucks) return {Into::queue_slot, copy.row, {}};
  if (c.head == Mode::choose_only) return {};
  return {Into::schedule_row, copy.row, {}};
}

// Passes false for mortar, so a mix is copied under BCODE, BHAP and HONHWA here even when
// `c.mortar` is set.
ChoiceWrites at_office(Master m, const store::Row& r, const ChoiceCase& c) {
  Copy copy = copy_of(m, r, false);
  if (m == Master::trucks) return {Into::nothing, {}, copy.boxes};
  if (c.issue.arbitrary) return {Into::nothing, {}, copy.boxes};
  return {Into::schedule_row, copy.row, {}};
}

/// A code that would not fit its field whole is refused before anything is written: a cut code
/// would name another record. Names and remarks are cut to fit as text is.
void refuse_wide_codes(const store::Table& table, const std::vector<Assign>& fields) {
  // These are names in the table written to, hence SCODE and not the customer master's GCODE.
  static constexpr std::string_view codes[] = {"SCODE", "HCODE", "BCODE", "GNO", "SNO", "CNO", "M_BCODE"};
  const store::Schema& schema = *table.schema();
  for (const auto& a : fields) {
    if (std::find(std::begin(codes), std::end(codes), a.name) == std::end(codes)) continue;
    int c = schema.find(a.name);
    // Trailing blanks don't count and an exact fit passes: in a field of length 5, "AB123  " is
    // accepted and "AB1234" is refused.
    if (c >= 0 &&
        text::cp949_width(text::trim_right(a.value)) > static_cast<std::size_t>(schema.fields()[c].length))
      throw text::Failure(text::Fault::value_too_wide,
                          "코드가 입력란보다 깁니다: " + a.value + " (" + std::string(a.name) + ")");
  }
}

void write_row(store::Table& table, store::RecNo recno, const std::vector<Assign>& fields) {
  // Checks all the fields before the update begins, so a refusal leaves the record as it was.
  refuse_wide_codes(table, fields);
  table.update(recno, [&](store::Row& row) {
    for (const auto& a : fields) row.set(store::Field<std::string>(a.name), a.value);
  });
}

}  // namespace

ChoiceWrites choice_writes(Master m, const store::Row& picked, const ChoiceCase& c) {
  if (c.head == Mode::manage) return {};
  return c.role == model::Role::station ? at_station(m, picked, c) : at_office(m, picked, c);
}

ChoiceWrites cement_click_writes(const store::Row& cement, const ChoiceCase& c) {
  std::string name = field(cement, "SIMENT");
  // Comes before the arbitrary test, so with both flags set the correction decides, and it writes
  // nothing unless `so_pos` names a ticket.
  if (c.issue.corrected) {
    // Only at the station do the correction copy's record numbers name today's tickets.
    if (c.role == model::Role::station && c.so_pos_names_ticket)
      return {Into::corrected_ticket, {{"SIMEN", name}}, {}};
    return {};
  }
  if (c.issue.arbitrary) return {Into::ticket_buffer, {{"SIMEN", name}}, {}};
  return {Into::schedule_row, {{"SNO", field(cement, "SNO")}, {"SIMEN", name}}, {}};
}

store::Row derive_for_choosing(store::Table& mixes, store::RecNo recno) {
  mixes.update(recno, [](store::Row& r) {
    model::MixParts parts{r.get(baehap::BGMAX), r.get(baehap::BHCGD), r.get(baehap::BSLMP),
                          r.get(baehap::REMK),  r.get(baehap::HONH),  baehap::remk_width_of(r.schema())};
    model::Designation d = model::designation(parts, model::Derivation::picked);
    r[baehap::TYPE] = d.type;
    // A designation without an admixture text empties HONHWA, so the previous one does not linger.
    r[baehap::HONHWA] = d.honhwa.value_or("");
  });
  // Read again after the update, because a row fetched earlier would still hold the old TYPE and
  // HONHWA.
  return mixes.read(recno);
}

bool names_ticket(Session& session, store::RecNo so_pos) {
  auto& ws = session.ws;
  auto has = [&](model::Area a) {
    int n = static_cast<int>(a);
    // Openness is tested before the area is reached. Both tables must be long enough: with 40
    // tickets and 38 in the copy, `so_pos` 38 passes and 39 does not.
    return ws.is_open(n) && so_pos <= ws.at(n).table().count();
  };
  return so_pos >= 1 && has(model::Area::tickets) && has(model::Area::ticket_scratch);
}

void write_fields(Session& session, const ChoiceWrites& w) {
  using model::Area;
  switch (w.into) {
    case Into::schedule_row: {  // the order may have moved to another record while the picker stood open
      store::Table& schedule = session.at(Area::schedule).table();
      return write_row(schedule, yejung::holding(schedule, session.pick.recpos, session.pick.order),
                       w.fields);
    }
    case Into::ticket_buffer:
      return write_row(session.at(Area::print_own).table(), 1, w.fields);
    case Into::corrected_ticket:
      // Both tables get the same fields at the same record number. cement_click_writes supplies
      // only SIMEN here, which is not a listed code, so the width check cannot stop between the
      // two writes.
      write_row(session.at(Area::tickets).table(), session.issue.so_pos, w.fields);
      return write_row(session.at(Area::ticket_scratch).table(), session.issue.so_pos, w.fields);
    case Into::queue_slot:
    case Into::nothing:
      return;
  }
}

}  // namespace common
