// The re-route form `hoycar`, "회차발행": a strip showing the returned ticket, and three boxes for
// where its load goes: the order's number, the time ("-" the clock) and the plant digit. Enter in
// the plant digit re-routes; a wrong order or a ticket with nothing to ship is said and the form
// stays; Esc leaves with nothing changed. It disables no other form.
#pragma once

#include <functional>

#include "platform/store/row.h"

namespace common {
class Session;
}
namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace station {

class Shipping;
struct StationState;

/// Opens the form on ticket `recno` of the day; `done` runs after a re-route (the queues and the
/// plant selection are to be shown afresh).
forms::Form* open_reroute_form(forms::Kit& kit, common::Session& session, Shipping& shipping,
                               StationState& state, store::RecNo recno, std::function<void()> done);

}  // namespace station
