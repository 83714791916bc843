/*
 * Works out from the configuration which plant a port control serves, and from that role when its
 * tickets are printed.
 */
#include "station/rules/port_arrangement.h"

namespace station {

ControlRole control_role(const model::Config& config, int control) {
  if (config.two_plants()) return {.plant = control, .logged = true};
  if (config.bpan != "1") return {};
  if (config.config_com == 1 && control == 1) return {.plant = 1, .logged = true};
  if (config.config_com == 2 && control == 2) return {.plant = 1, .first_batch_only = true};
  // Also reached for a config_com other than 1 or 2; plant 0 keeps the control closed.
  return {};
}

int control_of(const model::Config& config, int plant) {
  if (plant == 2) return 2;
  return config.config_com == 2 && config.bpan == "1" ? 2 : 1;
}

std::optional<std::string> port_name(const model::Config& config, int control) {
  // 3 gives "COM3"; 0 or less gives no name.
  int n = (control == 1 ? config.com1 : config.com2).number();
  if (n <= 0) return std::nullopt;
  return "COM" + std::to_string(n);
}

TicketTiming timing(const ControlRole& role, TicketTiming mode) {
  if (role.plant == 2 || role.first_batch_only) return TicketTiming::at_first_batch;
  return mode;
}

}  // namespace station
