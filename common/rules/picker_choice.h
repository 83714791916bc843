// What a picker's choice writes, and where: the schedule row, the ticket buffer, the selected
// queue's slot or the ticket being corrected, and the boxes of the form that opened the picker.
// Which of these depends on the master, the program's role, the pick request and the issue
// flags; the decision is one function, so every case can be read and tested as a table.
#pragma once

#include <string>
#include <vector>

#include "common/model/role.h"
#include "common/rules/session.h"

namespace common {

enum class Master { customers, sites, mixes, trucks, aggregates, cements };

/// The table a choice writes fields into.
enum class Into {
  nothing,
  schedule_row,      ///< record `recpos` of the day schedule
  ticket_buffer,     ///< SONG3_PRT, the buffer of arbitrary and corrected tickets
  queue_slot,        ///< the current slot of the station's selected queue
  corrected_ticket,  ///< record `so_pos` of the day's tickets and of their correction copy
};

struct Assign {
  std::string name;  ///< a field, or the object name of a box
  std::string value;
  friend bool operator==(const Assign&, const Assign&) = default;
};

struct ChoiceWrites {
  Into into = Into::nothing;
  std::vector<Assign> fields;
  std::vector<Assign> boxes;  ///< controls of the calling form, found by object name
};

/// What decides the writes besides the chosen record.
struct ChoiceCase {
  model::Role role;
  PickRequest::Mode head;
  IssueFlags issue;
  bool mortar = false;  ///< moltal1, heeded at the station only
  /// At the station, `issue.so_pos` names a ticket of today's file and of its correction copy.
  bool so_pos_names_ticket = false;
};

/// The writes of choosing `picked` (a record of `master`'s table; for a mix, after its
/// designation was derived for choosing).
ChoiceWrites choice_writes(Master master, const store::Row& picked, const ChoiceCase& c);
/// The writes of the cement picker's double-click on a code cell.
ChoiceWrites cement_click_writes(const store::Row& cement, const ChoiceCase& c);

/// Rewrites TYPE and HONHWA of mix `recno` as choosing derives them; returns the record afresh.
store::Row derive_for_choosing(store::Table& mixes, store::RecNo recno);
/// True when `so_pos` is a record of both the day's tickets and their correction copy.
bool names_ticket(Session& session, store::RecNo so_pos);
/// Writes the fields into the table they name. A queue slot is the station's to write.
void write_fields(Session& session, const ChoiceWrites& writes);

}  // namespace common
