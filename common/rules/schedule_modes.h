// The modes of a program's schedule grid and its highlighted row, held by the main form's state
// and switched by its controls.
#pragma once

#include "platform/store/field.h"

namespace common {

struct ScheduleModes {
  bool editing = false;        ///< orders are being entered: the code columns are open
  bool restoring = false;      ///< the schedule shows its deleted rows and their marks
  store::RecNo grid3_rec = 0;  ///< the highlighted row
};

}  // namespace common
