// What a batching panel's replies do. "B": a batch of the load in slot 1 is being weighed; its
// first one issues the load's ticket. "N": the load is finished; slot 1 leaves the queue and the
// next loads go to the panel. "E": batching has ended, shown only. Every other character is line
// noise and is ignored. The same rules serve both plants; they differ by their traits and by
// when plant 1's ticket is printed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/clock.h"
#include "platform/text/decimal.h"
#include "station/rules/plant_traits.h"
#include "station/rules/port_arrangement.h"

namespace station {

enum class Reply { batch, finished, ended };

/// The replies of a message in order: blanks around it trimmed, letters in either case, noise
/// dropped, and of a long message only its head (the plant's scan limit).
std::vector<Reply> replies(std::string_view message, const PlantTraits& plant);

/// What the message line (and plant 1's label) shows of a message as it came, before anything
/// is done with it. Bytes outside ASCII show as "?".
std::string message_summary(std::string_view message, const PlantTraits& plant);

/// A plant's side of the link, owned by the station's cycle.
struct PanelState {
  bool online = false;  ///< the operator's on-line switch
  int batches = 0;      ///< "B" since the last "N"; slot 1 is locked while above 0
};

/// What one reply does, decided from plain facts.
struct Step {
  int batches = 0;                    ///< the count afterwards
  std::string status;                 ///< progress text; empty shows nothing
  bool issue = false;                 ///< issue slot 1's ticket
  bool print_on_issue = false;        ///< and print it at once
  bool finish = false;                ///< remove slot 1, send the next frame when the new slot 1 has a volume
  std::optional<int> print_finished;  ///< the ticket to print with the finish time
};

/// `slot1_ticket`: the number of the ticket issued for the load in slot 1, if any.
Step decide(Reply reply, int batches, std::optional<int> slot1_ticket, const PlantTraits& plant,
            TicketTiming timing);

/// What the reply handling has others do.
class PanelEffects {
 public:
  virtual ~PanelEffects() = default;
  /// Number of the ticket issued for the load now in slot 1; nothing when it has none.
  virtual std::optional<int> slot1_ticket(int plant) const = 0;
  virtual text::Decimal slot1_volume(int plant) const = 0;
  /// Issues slot 1's ticket, printing it or recording it only. A refusal tells the operator itself.
  virtual void issue_slot1(int plant, bool print) = 0;
  /// Removes slot 1 and moves the loads behind it up, with their tickets.
  virtual void remove_slot1(int plant) = 0;
  /// Sends the plant's frame, whichever plant is selected on screen, leaving the selection.
  virtual void send_frame(int plant) = 0;
  /// Prints ticket `number` of the day as the ticket of a finished load at `finish` (HHMM).
  virtual void print_finished(int number, const std::string& finish) = 0;
  virtual void message_line(const std::string& text) = 0;
  /// Plant 1's progress label.
  virtual void status_label(const std::string& text) = 0;
};

/// Handles one message of `plant`. A message of a plant that is off-line is only shown.
void handle_message(std::string_view message, const PlantTraits& plant, TicketTiming timing,
                    PanelState& state, PanelEffects& effects, const host::Clock& clock);

}  // namespace station
