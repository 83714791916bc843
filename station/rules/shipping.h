// The station's main job: loads in the two plants' queues turned into delivery tickets. A ticket
// is issued once per load: the order is charged with it, the ticket is appended to the day's file
// under the next number, the plant's print buffer is filled, the files are flushed, and then it is
// printed (or only recorded, to be printed when the load is finished). The panel's replies reach
// it as PanelEffects; the screens reach it through the queues and the roads by hand. The disk is
// made to hold a ticket's books before anything is printed, and otherwise as soon as the screen
// shows it, in a thread of its own, so that neither the operator nor a panel's next reply waits
// for the disk.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/rules/session.h"
#include "common/rules/ticket_print.h"
#include "platform/host/clock.h"
#include "platform/host/operator.h"
#include "platform/store/syncer.h"
#include "station/rules/panel_replies.h"
#include "station/rules/plant_queue.h"
#include "station/rules/station_state.h"

namespace station {

/// What the screens do for the shipping rules. Every hook may be left empty.
struct ShippingScreen {
  std::function<void(int plant)> send_frame{};
  std::function<void(const std::string& text)> status_label{};
  /// After each ticket: the day totals and export copies, and the trucks grid showing `truck`.
  std::function<void(const std::string& truck)> ticket_issued{};
  /// After every change of a queue: its export copy follows.
  std::function<void()> queue_changed{};
  /// The day's shipped m³ as the main form shows it, for the text ticket.
  std::function<text::Decimal()> shipped_today{};
  std::function<void(const report::Document&)> preview{};
  /// Runs a step under the error dialog and goes on after it: a printer that fails must not stop
  /// the books of a ticket already recorded. Empty: the failure goes to the caller.
  std::function<void(const std::function<void()>&)> guarded{};
  /// Runs a step once the screen shows the ticket. Empty: at once.
  std::function<void(std::function<void()>)> after_showing{};
};

enum class Issued {
  ticket,     ///< a ticket was issued
  unprinted,  ///< a ticket was issued and recorded, but printing it failed
  already,    ///< the load has its ticket (or is a mortar batch)
  no_volume,  ///< nothing to print: the slot's printed and carried m³ are both 0 (told)
  no_order,   ///< no order the schedule shows carries the slot's number
};

/// The ways an operator issues a ticket by hand.
enum class Road {
  confirm_online,   ///< confirmed on-line and answered yes: the load stays for the panel
  no_batching,      ///< confirmed on-line with nothing to batch: issued and removed
  confirm_offline,  ///< confirmed off-line and answered yes: issued and removed
  manual,           ///< the manual-issue list: removed off-line, sent again on-line
};

class Shipping : public PanelEffects {
 public:
  Shipping(common::Session& session, const StationState& state, host::Operator& op, const host::Clock& clock,
           ShippingScreen screen);
  ~Shipping() override;

  PlantQueue& queue(int plant) { return *queues_.at(static_cast<std::size_t>(plant - 1)); }

  /// Issues the ticket of the load in `slot`, printing it or recording it only. A refusal tells
  /// the operator itself. The schedule is left on the order.
  Issued issue(int plant, int slot, bool print);
  /// True when the load in `slot` has its ticket (or is a mortar batch): the operator is told and
  /// the station pauses. The roads that would print it again refuse it before anything else.
  bool refuse_printed(int plant, int slot);
  /// Issues by hand on `road`. The success text shows only when a ticket was issued; a load that
  /// must leave does so only when it is empty, has its ticket or is a mortar batch.
  Issued by_hand(int plant, int slot, Road road);

  // PanelEffects
  std::optional<int> slot1_ticket(int plant) const override;
  text::Decimal slot1_volume(int plant) const override;
  void issue_slot1(int plant, bool print) override;
  void remove_slot1(int plant) override;
  void send_frame(int plant) override;
  /// Plant 1's ticket `number` with the finish time; only plant 1 prints at the finish.
  void print_finished(int number, const std::string& finish) override;
  void message_line(const std::string& text) override { op_.message_line(text); }
  void status_label(const std::string& text) override;

 private:
  std::string ticket_time(const store::Row& slot) const;
  /// Ticket `next number` for the load in `slot`: marked issued, then booked.
  void record_ticket(PlantQueue& queue, int slot, const store::Row& row, store::RecNo order,
                     const std::string& time, store::Row& buffer);
  /// Charges the order, appends ticket `number` and fills the plant's print buffer.
  void book(const IssueTraits& t, const store::Row& slot, store::RecNo order, int number,
            const std::string& time, store::Row& buffer);
  /// False when the printer failed; the operator has been told.
  bool print(common::Sheet sheet, const store::Row& buffer);
  bool may_leave(const PlantQueue& q, int slot) const;
  /// Starts putting the schedule and the tickets written since the last time on the disk itself;
  /// tells a failure of an earlier such step.
  void flush_books();

  common::Session& session_;
  const StationState& state_;
  host::Operator& op_;
  const host::Clock& clock_;
  ShippingScreen screen_;
  std::array<std::unique_ptr<PlantQueue>, 2> queues_;
  store::Syncer syncer_;
  bool unflushed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for a flush still to come
};

/// Slot 1's ticket as the panel replies see it: a mortar batch reads as ticket 0, which exists on
/// no day, so it is never issued one and nothing is printed when it is finished.
inline constexpr int mortar_batch_ticket = 0;

}  // namespace station
