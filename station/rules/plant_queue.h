// A batching plant's loading queue: the queue table CH_IP1 or CH_IP2, whose record k is slot k,
// with the marks of its loads. Loads enter from the schedule, leave by removal (the loads behind
// them move up one slot, with their marks) or are cleared in place. The station is the queue's
// only writer; the office only reads it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/rules/session.h"
#include "platform/host/operator.h"
#include "station/rules/issue_traits.h"
#include "station/rules/issued_note.h"
#include "station/rules/queue_marks.h"

namespace station {

/// Mortar of ratio 1:n put on a load.
struct Mortar {
  std::string ratio;        ///< n; "9" a general mortar
  std::string code;         ///< the mortar mix's code
  std::string designation;  ///< its designation
  text::Decimal volume;
};

/// What a truck takes, with whatever it carries already.
inline constexpr int truck_m3 = 6;

enum class Entry {
  entered,   ///< the slot holds the order
  refused,   ///< a public-sector order past its schedule
  declined,  ///< the operator would not ship past the schedule
  full,      ///< no empty slot among 1 to 4
};

struct EntryResult {
  Entry outcome;
  int slot = 0;  ///< the slot filled
};

class PlantQueue {
 public:
  PlantQueue(common::Session& session, const IssueTraits& traits);

  const IssueTraits& traits() const { return traits_; }
  /// Runs after every change of the queue table, so that what follows the queue never lags it.
  std::function<void()> on_change;
  /// Slot `slot` as the table holds it now; a blank slot beyond the table's end.
  store::Row slot(int slot) const;
  SlotMark& mark(int slot) { return marks_.at(slot); }
  const SlotMark& mark(int slot) const { return marks_.at(slot); }

  /// Puts the order of schedule row `order` into `slot`, or into the first empty slot of 1 to 4.
  /// Past its schedule a public-sector order is refused and any other needs the operator's yes.
  /// A load that carries mortar fills the next slot with its mortar batch.
  EntryResult enter(const store::Row& order, std::optional<int> slot, host::Operator& op);
  /// The load in `slot` leaves; the loads behind it up to slot 5 move up with their marks and the
  /// slot they left is emptied. The re-route slot 6 is only emptied.
  void remove(int slot);
  /// Empties `slot` where it stands, with its mortar batch: the loads behind do not move.
  void clear(int slot);

  /// A truck that still carries `returned` m³ of an earlier load: only the rest of its 6 m³ is
  /// batched. The refusal's text when the volume is beyond a truck.
  std::optional<std::string> carry_returned(int slot, const text::Decimal& returned);
  /// Mortar added to the load of `slot`, batched as the next slot, which must be empty and
  /// within the slots that move up.
  std::optional<std::string> carry_mortar(int slot, const Mortar& mortar);
  /// The re-route slot 6 holds a returned ticket's truck and volume sent on to `order`, as a new
  /// load without a ticket; `time` "-" is the clock at issue.
  void fill_reroute(const store::Row& order, const store::Row& ticket, const std::string& time,
                    const std::string& digit);

  /// The load in `slot` has ticket `number`, and the note of issued loads says so before the
  /// ticket is written; nothing clears the mark when the issue fails.
  void mark_issued(int slot, std::optional<int> number);

  /// The load in `slot`; 0 when it is empty.
  LoadId load_in(int slot);
  std::optional<int> slot_of(LoadId load) const { return marks_.slot_of(load); }
  /// Changes the record of `load` wherever it stands now. False, writing nothing, once it has left.
  bool change_load(LoadId load, const std::function<void(store::Row&)>& change);
  /// Changes `slot` while it holds no load: what is typed there waits for the load that comes.
  /// False, writing nothing, once a load stands there.
  bool change_empty(int slot, const std::function<void(store::Row&)>& change);

 private:
  store::Table& table() const;
  store::Row empty_slot() const;
  void ensure_slots(int count);
  void fill_companion(int slot, const store::Row& order, const store::Row& written);
  /// After every change of the table: the note of issued loads and what follows the queue.
  void changed();
  /// After every change of the marks: the note of issued loads follows.
  void note_marks();
  /// The marks of the loads left from the last run, as its note has them.
  void restore_marks();
  bool ticket_on_file(const IssuedLoad& l) const;

  common::Session& session_;
  const IssueTraits& traits_;
  QueueMarks marks_;
};

/// A slot takes its order's number, customer, site and mix, unconfirmed.
void put_order(store::Row& slot, const store::Row& order);

/// True when the slot's mortar ratio is a digit from 1 to 9: the next slot is its mortar batch.
bool has_mortar(const store::Row& slot);

}  // namespace station
