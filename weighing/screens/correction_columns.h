// The columns of the per-invoice corrections, as the main screen's band grid shows them from PP
// and the invoice list from its copies, and the group heads that stand above them.
#pragma once

#include <vector>

#include "platform/forms/grid.h"
#include "weighing/screens/group_heads.h"
#include "weighing/screens/screen_variant.h"

namespace weighing {

/// "이후" and the band fields of the variant: surface moisture of every bin, the sand shares in
/// the shown gravel bins, the gravel shares in the sand bins, reclaimed water.
std::vector<forms::Column> band_columns(const ScreenVariant& v);
/// The invoice list's correction columns: moisture of the sand and the shown gravel bins, the
/// shown gravel shares in each sand bin, the sand shares in each shown gravel bin, reclaimed water.
std::vector<forms::Column> invoice_correction_columns(const ScreenVariant& v);
/// The captions over the band grid's columns: the groups and, below them, each bin's.
std::vector<GroupHead> band_groups(const ScreenVariant& v);
/// The same over the invoice list's correction columns, the first of which is column `first`.
std::vector<GroupHead> invoice_groups(const ScreenVariant& v, int first);

}  // namespace weighing
