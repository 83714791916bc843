// The serial event log SEDBF\SE<yymmdd>.TXT of the day the station started: one line for every
// message a panel sent and every other port event, "//hh:mm:ssTEXT//" and CR LF. The file is
// opened and closed for each line so that others can read it between entries; a day without
// entries has no file. A log that cannot be written never stops the station: the operator is
// told once, and told again only after a line has been written in between.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host/clock.h"
#include "platform/host/operator.h"
#include "platform/text/date.h"

namespace station {

/// Codes the log records for port events other than a receive (which is 2).
enum class PortEvent : int {
  line_dropped = 5,   ///< the device went away
  port_fault = 1009,  ///< any other failure the port reports
};

/// "event 2 receive : " + message + " -> ".
std::string receive_entry(std::string_view message);
/// The entry of any event but a receive.
std::string event_entry(int code);
/// The whole line, CR LF included.
std::string log_line(const text::DateTime& at, std::string_view entry);

class SerialLog {
 public:
  /// The log of `day` in the working folder `work`.
  SerialLog(const std::filesystem::path& work, text::Date day, const host::Clock& clock, host::Operator& op);

  void write(std::string_view entry);

 private:
  std::filesystem::path file_;
  std::string plant_name_;  ///< the file as the operator knows it
  const host::Clock& clock_;
  host::Operator& operator_;
  bool failing_ = false;
};

}  // namespace station
