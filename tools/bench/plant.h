// A plant as busy as a full day: many orders, tickets and customers on top of the sample.
#pragma once

#include <filesystem>

#include "platform/store/row.h"
#include "platform/text/date.h"

namespace bench {

struct Busy {
  int orders = 99;
  int tickets = 600;
  int customers = 5000;
};

/// A ticket's customer and site as the measured months and years name customer `n`, and its mix
/// as they name order `order`.
void name_ticket(store::Row& ticket, int n, int order);

/// Adds to the sample plant in `station` (its working folder) the day files of `day` and the
/// masters that `busy` asks for.
void make_busy(const std::filesystem::path& station, text::Date day, const Busy& busy);

}  // namespace bench
