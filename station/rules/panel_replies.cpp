/*
 * Turns the letters of a panel message into actions on a plant's queue, tickets and display. The
 * message is shown first; then each letter is decided into a Step from plain values and applied
 * before the next letter is looked at. The batch count in PanelState links letters within a
 * message and from one message to the next.
 */
#include "station/rules/panel_replies.h"

#include <fmt/format.h>

#include "platform/text/cp949.h"

namespace station {

std::vector<Reply> replies(std::string_view message, const PlantTraits& plant) {
  std::string_view m = text::trim(message);
  // The cut applies only from scan_whole_below bytes up; a shorter message is scanned to its end,
  // even past scan_limit.
  if (m.size() >= plant.scan_whole_below) m = m.substr(0, plant.scan_limit);
  std::vector<Reply> out;
  for (char c : m) {
    if (c == 'B' || c == 'b') out.push_back(Reply::batch);
    if (c == 'N' || c == 'n') out.push_back(Reply::finished);
    if (c == 'E' || c == 'e') out.push_back(Reply::ended);
  }
  return out;
}

std::string message_summary(std::string_view message, const PlantTraits& plant) {
  std::string shown(message);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  if (!plant.summarise_message) return shown;
  std::string_view s = shown;
  // Head and tail may overlap: of 50 bytes, the head shows the first 40 and the tail the last 20,
  // so 10 appear twice.
  std::string_view tail = s.size() > 20 ? s.substr(s.size() - 20) : s;
  return fmt::format("{}...{}({:>10})", s.substr(0, 40), tail, s.size());
}

Step decide(Reply reply, int batches, std::optional<int> slot1_ticket, const PlantTraits& plant,
            TicketTiming timing) {
  Step step{.batches = batches};
  switch (reply) {
    case Reply::batch:
      step.batches = batches + 1;
      step.status = weighing_text(plant, step.batches);
      // An earlier issue may have been refused; every batch tries again until one succeeds.
      step.issue = !slot1_ticket;
      step.print_on_issue = timing == TicketTiming::at_first_batch;
      break;
    case Reply::finished:
      step.batches = 0;
      step.status = std::string(plant.ready_text);
      step.finish = true;
      // A load that never got a ticket leaves this empty, and nothing is printed.
      if (timing == TicketTiming::at_finish) step.print_finished = slot1_ticket;
      break;
    case Reply::ended:
      // The count is kept here: after "BBE" it is still 2, and only "N" returns it to 0. With no
      // batch counted, "E" shows nothing.
      if (batches > 0) step.status = finished_text(plant, batches);
      break;
  }
  return step;
}

namespace {

void show_status(const std::string& text, const PlantTraits& plant, PanelEffects& effects) {
  if (text.empty()) return;
  if (plant.status_on_label)
    effects.status_label(text);
  else
    effects.message_line(text);
}

std::string hhmm(const text::DateTime& at) { return fmt::format("{:02}{:02}", at.hour(), at.minute()); }

void apply(const Step& step, const PlantTraits& plant, PanelEffects& effects, const host::Clock& clock) {
  int p = plant.plant;
  // Plant 2's progress shares the message line with the issue, whose refusal must stay readable.
  show_status(step.status, plant, effects);
  if (step.issue) effects.issue_slot1(p, step.print_on_issue);
  if (!step.finish) return;
  effects.remove_slot1(p);
  // After the removal this is the volume of the load that moved up; at zero no frame goes out.
  if (effects.slot1_volume(p) > text::Decimal(0)) effects.send_frame(p);
  if (step.print_finished) effects.print_finished(*step.print_finished, hhmm(clock.now()));
}

}  // namespace

void handle_message(std::string_view message, const PlantTraits& plant, TicketTiming timing,
                    PanelState& state, PanelEffects& effects, const host::Clock& clock) {
  effects.message_line(message_summary(message, plant));
  if (!state.online) return;
  if (text::trim(message).empty()) {
    effects.message_line(std::string(plant.strange_text));
    return;
  }
  for (Reply reply : replies(message, plant)) {
    // The ticket is asked for anew at each letter: in "BB" the second sees the ticket the first
    // one issued, and after "N" the question concerns the next load.
    Step step = decide(reply, state.batches, effects.slot1_ticket(plant.plant), plant, timing);
    // Stored before the effects run, so whatever they call already sees the new count.
    state.batches = step.batches;
    apply(step, plant, effects, clock);
  }
}

}  // namespace station
