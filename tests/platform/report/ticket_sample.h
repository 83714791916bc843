// A delivery ticket as the print buffer holds it, with the ticket settings and the variables
// the ticket layouts read.
#pragma once

#include <string>

#include "platform/report/compose.h"
#include "platform/store/result.h"

namespace report_test {

struct TicketSample {
  store::Result buffer;    ///< one row, as the print buffer holds it
  store::Result settings;  ///< one row of the ticket settings (HOCHING)
  /// The data of a print, reading `buffer` and `settings`.
  report::Data data() const;
};

/// A ticket of plant digit `bno`; `site_remark` is appended to the site's name.
TicketSample ticket_sample(const std::string& bno = "1", const std::string& site_remark = "");

}  // namespace report_test
