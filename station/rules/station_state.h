// The station's own program-wide state: the plants' switches and selection, the schedule's
// modes and the alternation of the schedule's export copy. Built fresh by each main form.
#pragma once

#include "common/rules/schedule_modes.h"
#include "station/rules/panel_replies.h"

namespace station {

struct StationState : common::ScheduleModes {
  int selected_plant = 1;        ///< bp1_sele / bp2_sele: whose queue the keys act on
  PanelState panel[2];           ///< each plant's on-line switch (bp1_on, bp2_on) and batch count
  int batch = 3;                 ///< plant 1's ticket timing: 1 or 3 batches
  bool blank_export_row = true;  ///< YE_CHK: the next schedule copy gets a blank row
};

}  // namespace station
