// The run behind the invoice list's "인쇄": the weighing record of the working day for one plant,
// from the day invoice file and the settings that the main screen and the list keep open in
// their work areas (places.h). It writes REPORT.txt, adds the loads to the totals, shows the
// record and prints it on request.
#pragma once

#include <optional>

#include "platform/host/operator.h"
#include "platform/host/site.h"
#include "platform/store/workspace.h"
#include "weighing/rules/compute.h"
#include "weighing/rules/places.h"
#include "weighing/rules/random_source.h"
#include "weighing/rules/screens.h"

namespace weighing {

struct RunContext {
  const Variant& variant;
  store::Workspace& ws;
  const Places& places;
  text::Date day;
  int hhon = 1;  ///< the invoice list's surface-water method: 2 wet
  RandomSource& random;
  host::Operator& op;
  Screens& screens;
  const host::Site& site;  ///< its LPT1 takes the record
};

struct RunOutcome {
  std::optional<Stop> stop;  ///< why the run ended early, if it did
  std::size_t loads = 0;
  bool printed = false;
};

/// Needs ETC, RAND, PP, BATCH, HAB, DAYHAB, MONHAB and REV open in their areas and the day
/// invoice file in its area. Throws text::Failure for a table that is missing or damaged.
RunOutcome run_record(const RunContext& cx);

/// Sends a record to LPT1, with the mend line put back on every page that lacks it.
void print_record(const host::Site& site, const std::filesystem::path& report, const Variant& v);

}  // namespace weighing
