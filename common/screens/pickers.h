// Opening the master-data pickers: the six tables, one form with a table of differences.
#pragma once

#include <memory>

namespace forms {
class Kit;
}

namespace common {

class MainForm;
class Session;

enum class Master { customers, sites, mixes, trucks, aggregates, cements };

/// Opens a picker on the session's pick request; the choice is written when the operator makes it.
class Pickers {
 public:
  virtual ~Pickers() = default;
  virtual void open(Master master) = 0;
};

/// The pickers of a program, choosing into the session's tables and the main form.
std::unique_ptr<Pickers> make_pickers(forms::Kit& kit, Session& session, MainForm& dispo);

}  // namespace common
