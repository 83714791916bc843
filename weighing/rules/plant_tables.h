// Opening a plant's tables in their work areas, as the main screen, the import and the invoice
// list do, so that the computation finds them there.
#pragma once

#include <string>

#include "platform/store/workspace.h"
#include "weighing/rules/places.h"

namespace weighing {

/// ETC, DAYHAB, MONHAB, RAND, PP, REV and BATCH; HAB emptied and kept for exclusive use.
void open_plant_tables(store::Workspace& ws, const Places& places, const Variant& v);
/// SUPPAN for exclusive use, emptied: a staging not taken over by the invoice list is dropped.
store::Table& open_staging(store::Workspace& ws, const Places& places, const Variant& v);
/// The day invoice file in its area for exclusive use. A missing one is made from the template
/// with the staged invoices; `restage` empties an existing one and takes them too. Then every
/// invoice gets the slot digit of PP row 1 and the corrections of its time band. A file with no
/// invoice gets one empty row with the slot digit, and with the corrections where the variant
/// fills it.
store::Table& open_day_invoices(store::Workspace& ws, const Places& places, const Variant& v, text::Date day,
                                bool restage);
/// The firm labels of the import's status line: ETC's fdrv_name or sdrv_name, trimmed, and a blank.
std::string firm_label(const store::Table& etc, bool second);

}  // namespace weighing
