// Opening the master-data pickers: the six tables, one form with a table of differences.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/rules/picker_choice.h"

namespace forms {
class Form;
class Kit;
}  // namespace forms

namespace common {

class MainForm;
class Session;

/// Puts a chosen truck (CNO, NAME) into the current slot of the station's selected queue.
using TruckTarget = std::function<void(const std::string& cno, const std::string& name)>;
/// The truck picker's value: the truck's number, a blank and its driver when it was chosen,
/// empty when the picker closed otherwise.
using TruckReturn = std::function<void(const std::string& value)>;

/// Opens a picker on the session's pick request; the choice is written when the operator makes it.
class Pickers {
 public:
  virtual ~Pickers() = default;
  /// `form_chk` is the calling form, disabled while the picker is open and owner of the boxes
  /// a choice fills; none means the main form.
  virtual void open(Master master, forms::Form* form_chk = nullptr) = 0;
  /// The truck picker, whose caller goes on in `returned` once it has closed.
  virtual void pick_truck(forms::Form* form_chk, TruckReturn returned) = 0;
};

/// The pickers of a program, choosing into the session's tables and the main form. The station
/// gives where a chosen truck goes; the office has no queue to fill.
std::unique_ptr<Pickers> make_pickers(forms::Kit& kit, Session& session, MainForm& dispo,
                                      TruckTarget trucks = {});

}  // namespace common
