/*
 * Wires two serial controls to one receiver: bytes arriving on a port wake its collector, which
 * reads them and hands a finished message to ended, where it may be logged before it goes on to
 * the receiver. Roles are fixed at construction, while port names and settings are taken from the
 * configuration at each open. Outgoing frames take the other way, from a plant's queue straight to
 * its port.
 */
#include "station/rules/panel_link.h"

namespace station {

PanelLink::PanelLink(const model::Config& config, SerialLog& log, Receive receive,
                     std::chrono::milliseconds gap)
    : config_(config), log_(log), receive_(std::move(receive)) {
  for (int n = 1; n <= 2; ++n) {
    // The callbacks below keep references to this array element and to the link itself, so neither
    // may change its address; with copying deleted, neither does.
    Control& c = controls_[n - 1];
    c.role = control_role(config, n);
    c.collector = std::make_unique<MessageCollector>(
        [&c] { return c.port.read(); }, [this, &c](std::string m) { ended(c, std::move(m)); }, gap);
    c.port.on_received([&c] { c.collector->received(); });
    c.port.on_failure([this, &c](const text::Failure& f) { failed(c, f); });
  }
}

std::vector<text::Failure> PanelLink::open(const host::Site& site) {
  std::vector<text::Failure> failures;
  for (int n = 1; n <= 2; ++n) {
    Control& c = controls_[n - 1];
    c.port.close();
    std::optional<std::string> name = port_name(config_, n);
    if (name) c.port.set_name(*name);  // a frame sent to a closed control names its port
    if (!c.role.open()) continue;
    try {
      if (!name)
        throw text::Failure(text::Fault::port, std::to_string(n) + "번 포트 번호가 설정되어 있지 않습니다.");
      const model::PortSettings& settings = n == 1 ? config_.com1 : config_.com2;
      c.port.open(site, *name, host::SerialSettings::parse(settings.settings()));
    } catch (const text::Failure& failure) {
      failures.emplace_back(failure.fault(), std::to_string(c.role.plant) + "호기 " + failure.what(),
                            failure.where());
    }
  }
  return failures;
}

std::string one_line(const std::vector<text::Failure>& failures) {
  std::string line;
  // The separator goes in only once there is text: two failures give "a / b", none gives an empty
  // line.
  for (const auto& f : failures) line += (line.empty() ? "" : " / ") + std::string(f.what());
  return line;
}

void PanelLink::send(int plant, const store::Table& queue, const PanelState& state, host::Operator& op) {
  if (!state.online) return;
  const PlantTraits& traits = plant_traits(plant);
  Frame frame = build_frame(traits, first_slots(queue));
  if (!frame.unfit.empty()) return op.message_line(unsent_message(traits, frame));  // never a load as empty
  // Controls count from 1 and the array from 0, so control 2 is controls_[1].
  controls_[control_of(config_, plant) - 1].port.write(frame.bytes);
  op.message_line(std::string(traits.sent_text));
}

void PanelLink::ended(Control& c, std::string message) {
  if (!c.role.open()) return;
  // Logging must come before the hand-over, which moves the text out of message.
  if (c.role.logged) log_.write(receive_entry(message));
  receive_(c.role, std::move(message));
}

// Only a vanished device closes the port as it fails.
void PanelLink::failed(Control& c, const text::Failure& failure) {
  PortEvent event = c.port.is_open() ? PortEvent::port_fault : PortEvent::line_dropped;
  log_.write(event_entry(static_cast<int>(event)));
  if (on_port_failure) on_port_failure(std::to_string(c.role.plant) + "호기 " + failure.what());
}

}  // namespace station
