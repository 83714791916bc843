// A plant as busy as a full day: many orders, tickets and customers on top of the sample.
#pragma once

#include <filesystem>

#include "platform/text/date.h"

namespace bench {

struct Busy {
  int orders = 99;
  int tickets = 600;
  int customers = 5000;
};

/// Adds to the sample plant in `station` (its working folder) the day files of `day` and the
/// masters that `busy` asks for.
void make_busy(const std::filesystem::path& station, text::Date day, const Busy& busy);

}  // namespace bench
