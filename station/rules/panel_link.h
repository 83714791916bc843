// The station's two port controls and what comes through them. It opens the controls the
// plant arrangement needs, collects each one's bytes into messages, logs them, and hands every
// message on with the role of the control it came through; it sends each plant's frame through
// that plant's control.
//
// Messages are handed on in the order they end. Handing on may run a nested event loop (the
// handling asks, pauses, prints); a message that ends meanwhile is handed on at once, so the
// receiver passes each through the one-handler-at-a-time gate of the screens.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/model/config.h"
#include "platform/host/operator.h"
#include "platform/host/serial_port.h"
#include "platform/host/site.h"
#include "platform/store/table.h"
#include "platform/text/failure.h"
#include "station/rules/message_collector.h"
#include "station/rules/panel_frame.h"
#include "station/rules/panel_replies.h"
#include "station/rules/port_arrangement.h"
#include "station/rules/serial_log.h"

namespace station {

class PanelLink {
 public:
  using Receive = std::function<void(const ControlRole& from, std::string message)>;

  PanelLink(const model::Config& config, SerialLog& log, Receive receive,
            std::chrono::milliseconds gap = MessageCollector::panel_gap);
  PanelLink(const PanelLink&) = delete;
  PanelLink& operator=(const PanelLink&) = delete;

  /// Opens the controls the arrangement marks open and closes the others. A control that cannot
  /// be opened stays closed; its failure is returned and the other control still opens.
  std::vector<text::Failure> open(const host::Site& site);

  /// Sends `plant`'s frame from the first three slots of its `queue` when the plant is on-line,
  /// and says so on the message line; a frame that cannot carry a load's volume is held back and
  /// said so instead. Throws Failure(port) when the plant's control is closed.
  void send(int plant, const store::Table& queue, const PanelState& state, host::Operator& op);

  /// Told what went wrong when an open port fails or its device goes away.
  std::function<void(const std::string& what)> on_port_failure;

 private:
  struct Control {
    ControlRole role;
    host::SerialPort port;
    std::unique_ptr<MessageCollector> collector;
  };
  void ended(Control& c, std::string message);
  void failed(Control& c, const text::Failure& failure);

  const model::Config& config_;
  SerialLog& log_;
  Receive receive_;
  std::array<Control, 2> controls_;
};

/// The failures of opening as one message line, each naming its plant, set apart.
std::string one_line(const std::vector<text::Failure>& failures);

}  // namespace station
