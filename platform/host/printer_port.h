// Raw printing to the printer port: the bytes go to LPT1 as the site sets it up, unchanged.
// A device is written to; a plain file stands in for one and is appended to, made if missing.
// Where print jobs go as PDF files instead is the site's `pdf` setting.
#pragma once

#include <string_view>

#include "platform/host/site.h"

namespace host {

/// Sends `bytes` to LPT1. Throws Failure(printer) when the site has no LPT1 or it cannot be
/// written; a failed job may have been written in part, as on a real port.
void print_raw(const Site& site, std::string_view bytes);

}  // namespace host
