// The delivery ticket as a text page for a dot-matrix printer on the printer port: two copies side
// by side, values at fixed columns, with the printer's double-width and double-height codes. The
// page is code page 949 bytes, 48 lines each ended by a line feed alone.
#pragma once

#include <string>

#include "common/model/baehap.h"
#include "platform/host/site.h"
#include "platform/store/row.h"
#include "platform/text/decimal.h"

namespace common {

struct TextTicketTexts {
  std::string place;                    ///< the plant's place name, printed beside the customer
  text::Decimal day_total;              ///< the day's shipped m³ as the main form shows it
  int remk_width = baehap::remk_width;  ///< where the admixture begins in HONHWA
};

/// The page of the ticket in `buffer` (a print buffer's record), with the ticket settings
/// `settings` (HOCHING: class and shipper).
std::string text_ticket(const store::Row& buffer, const store::Row& settings, const TextTicketTexts& texts);

/// Writes `page` to REPORT.txt in the working folder, replacing it, then copies it to LPT1.
void print_text_page(const host::Site& site, const std::string& page);

}  // namespace common
