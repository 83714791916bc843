// The batching panels' own print log of a day: fetched from the share, cleaned of the panel's
// line prefixes (and, where the variant wants it, of its printer commands), shown and printed.
// It is what the panels measured, so it is printed as it stands, without the record's mend line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/operator.h"
#include "platform/host/site.h"
#include "weighing/rules/import_places.h"
#include "weighing/rules/screens.h"
#include "weighing/rules/variant.h"

namespace weighing {

inline constexpr std::size_t log_line_limit = 255;

struct CleanedLog {
  std::string bytes;     ///< lines ended by CR LF
  int overlong = 0;      ///< lines cut at the limit
  bool stopped = false;  ///< the operator pressed Esc
};

/// Lines end at LF, CR is dropped, a line keeps its first 255 bytes; the last line is kept also
/// without its LF. `progress` gets the position after each line and may stop the reading.
CleanedLog clean_panel_log(std::string_view bytes, const Variant& v, bool whole_lines,
                           const std::function<bool(std::size_t)>& progress = {});
/// One line: the panel's 8-byte prefix off a line holding "//" (unless lines stay whole), then
/// the printer commands as the variant wants them.
std::string clean_log_line(std::string line, const Variant& v, bool whole_lines);

struct LogReading {
  std::string status;  ///< " 총  :" and the size
  bool shown = false;
  bool printed = false;
};

/// Option 2 of the import, to its end: fetch, clean, show in the editor, print on request.
LogReading panel_log(const ImportPlaces& at, const Variant& v, text::Date day, text::Date today,
                     host::Operator& op, Screens& screens, const host::Site& site);

}  // namespace weighing
