// Which of the station's two port controls serves which plant. With two plants each has its
// own; with one, the configuration puts it on the first or the second control. A plant served
// through the second control alone is an older panel: its replies are not logged and always get
// the handling that prints at the first batch.
#pragma once

#include <optional>
#include <string>

#include "common/model/config.h"

namespace station {

/// When plant 1's ticket is printed. Plant 2 always prints at the first batch.
enum class TicketTiming {
  at_first_batch,  ///< issued and printed at the first "B" ("1배치")
  at_finish,       ///< recorded at the first "B", printed at the "N" with the finish time ("3배치")
};

struct ControlRole {
  int plant = 0;  ///< 0: the control stays closed
  bool logged = false;
  bool first_batch_only = false;  ///< ignores the operator's batch mode

  bool open() const { return plant != 0; }
};

/// The role of control 1 or 2 under `config`.
ControlRole control_role(const model::Config& config, int control);
/// The control that carries `plant`'s frames.
int control_of(const model::Config& config, int plant);
/// "COM3" from the control's port digit; nothing when the digit is missing.
std::optional<std::string> port_name(const model::Config& config, int control);
/// How a message of `role` is handled when the operator has chosen `mode` for plant 1.
TicketTiming timing(const ControlRole& role, TicketTiming mode);

}  // namespace station
