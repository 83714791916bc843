// What the forms of one opening of the tool share: the program's kit and session, the plant's
// variant and places, the state the office keeps, and the labels and slot the main screen set.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include "common/rules/session.h"

#include "platform/forms/kit.h"
#include "weighing/rules/index_files.h"
#include "weighing/rules/places.h"
#include "weighing/screens/screen_variant.h"
#include "weighing/screens/tool.h"

namespace weighing {

struct ToolContext {
  forms::Kit& kit;
  common::Session& session;
  const host::Clock& clock;
  ToolState& state;
  const ScreenVariant& screens;
  const Variant& variant;
  Places places;
  std::string first_firm, second_firm;  ///< ETC's labels, trimmed, each with one blank
  char shown_slot = '1';                ///< the slot the main screen's design grid shows

  store::Cursor& at(Area a) { return session.ws.at(area(a)); }
  /// Writes the standalone index file SUPER<h>\<name>.IDX of `table` (index_files.h).
  void write_index(const store::Table& table, std::string_view name, const IndexKey& key) {
    write_index_file(places.host(fmt::format("SUPER{}\\{}.IDX", variant.plant, name)), table, key);
  }
  text::Date today() const { return clock.now().date; }
};

}  // namespace weighing
