// What the forms of one opening of the tool share: the program's kit and session, the plant's
// variant and places, the state the office keeps, and the labels and slot the main screen set.
#pragma once

#include <string>

#include "common/rules/session.h"
#include "platform/forms/kit.h"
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
  /// Keeps the standalone index file SUPER<h>\<name>.IDX of `table` on `field`, written now and
  /// after every change, for the plant's other programs; the tool computes its own orders.
  void keep_index(store::Table& table, const char* name, const char* field) {
    table.set_standalone_indexes(
        {{places.host("SUPER" + std::to_string(variant.plant) + "\\" + name + ".IDX"), {name, field}}});
    table.write_index();
  }
  text::Date today() const { return clock.now().date; }
};

}  // namespace weighing
