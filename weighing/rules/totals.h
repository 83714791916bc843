// The totals a run keeps in tables: by mix type (HAB), for the day (DAYHAB) and running
// (MONHAB). A run sums its loads in memory and adds them once, when it ends or stops, so a
// stopped run leaves the loads it finished added, as a finished one does.
#pragma once

#include <vector>

#include "platform/store/table.h"
#include "weighing/rules/compute.h"
#include "weighing/rules/sums.h"

namespace weighing {

struct TotalTables {
  store::Table& hab;
  store::Table& dayhab;
  store::Table& monhab;
};

/// Adds every load to its HAB row (appended when the mix has none), to DAYHAB and to MONHAB,
/// whose date becomes `day`; DAYHAB's tt5 becomes `last_time`.
void add_loads(const TotalTables& t, const std::vector<LoadDone>& loads, const Variant& v, text::Date day,
               double last_time);
/// The day totals as DAYHAB holds them.
Sums day_totals(const store::Table& dayhab, const Variant& v);
/// The last batch time DAYHAB carries from the run before, in seconds.
double carried_time(const store::Table& dayhab);
/// DAYHAB back to 0, its tt5 included.
void clear_day(store::Table& dayhab, const Variant& v);
/// A first record for DAYHAB and MONHAB when they have none.
void ensure_record(store::Table& t);

}  // namespace weighing
