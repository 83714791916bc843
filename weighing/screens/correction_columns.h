// The columns of the per-invoice corrections, as the main screen's band grid shows them from PP
// and the invoice list from its copies: a caption of the group above each bin's name.
#pragma once

#include <vector>

#include "platform/forms/grid.h"
#include "weighing/screens/screen_variant.h"

namespace weighing {

/// "이후" and the band fields of the variant: surface moisture of every bin, the sand shares in
/// the shown gravel bins, the gravel shares in the sand bins, reclaimed water.
std::vector<forms::Column> band_columns(const ScreenVariant& v);
/// The invoice list's correction columns: moisture of the sand and the shown gravel bins, the
/// shown gravel shares in each sand bin, the sand shares in each shown gravel bin, reclaimed water.
std::vector<forms::Column> invoice_correction_columns(const ScreenVariant& v);

}  // namespace weighing
