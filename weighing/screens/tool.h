// The weighing-records tool of one plant, as the office opens it from its past-dates view: the
// main screen over the plant's settings, bands, batch splits and mix designs, and from it the
// day's import, the invoice list that computes and prints the record, and the settings form.
#pragma once

#include "platform/host/clock.h"
#include "platform/text/date.h"

namespace common {
class Session;
}
namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace weighing {

/// What the office keeps for the tool from one opening to the next.
struct ToolState {
  /// The working day: the opener sets it (yesterday) before opening; the tool's date box and
  /// its import move it, and the opener reads it back afterwards.
  text::Date working_day;
  /// The invoice list's surface-water method: 1 표건방법, 2 습윤방법. Set to 1 at the start of
  /// the program and kept across openings.
  int hhon = 1;
};

/// Opens the main screen of `plant` (1 or 2), maximised, with the plant's tables in their work
/// areas of the session's workspace, and disables `opener` until it closes. Returns at once.
forms::Form* open_tool(forms::Kit& kit, common::Session& session, const host::Clock& clock, ToolState& state,
                       int plant, forms::Form* opener);

}  // namespace weighing
