// The two small forms that declare what a truck carries before its slot is given an order:
// `hoy`, "회차 생산", the concrete it brought back; `mol`, "몰탈추가  생산 입력", the mortar added
// to its load. Each writes the selected queue's current slot and hands the keyboard back to the
// slot's number; neither disables another form.
#pragma once

#include <functional>

namespace common {
class Pickers;
class Session;
}  // namespace common
namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace station {

class PlantQueue;

/// The slot a form writes, and how the keyboard goes back to its number.
struct SlotTarget {
  PlantQueue& queue;
  int plant;
  int slot;
  std::function<void()> to_number;
};

forms::Form* open_return_form(forms::Kit& kit, SlotTarget target);
forms::Form* open_mortar_form(forms::Kit& kit, common::Session& session, common::Pickers& pickers,
                              SlotTarget target);

}  // namespace station
