// The one-record ticket print buffers in SODBF: SONG_PRT (plant 1) and SONG2_PRT (plant 2) at
// the station, SONG3_PRT (reissued, corrected and arbitrary tickets) in each program's folder.
// Record 1 is overwritten for every ticket; the layouts print record 1.
#pragma once

#include <string>
#include <vector>

#include "common/model/songjang.h"

namespace song_prt {
using namespace songjang;  // a buffer holds a ticket row

inline constexpr store::Field<std::string> F_CARNO{"F_CARNO"};  ///< truck of the order's previous load
using yejung::GNO;  ///< SONG3_PRT only: written by the aggregate picker while a ticket is made
using yejung::SNO;  ///< SONG3_PRT only: written by the cement picker

enum class Buffer { plant1, plant2, own };

/// A ticket's fields, F_CARNO, and for SONG3_PRT also GNO and SNO.
std::vector<store::FieldSpec> fields(Buffer b);

}  // namespace song_prt
