// What a plant's files must still be after a run of random input: every table opens and every
// value of it reads, and the day's books balance against the tickets.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/text/date.h"
#include "platform/text/decimal.h"

namespace monkey {

/// The faults found in the tables under `folder`: one line each, naming the file.
std::vector<std::string> unreadable_tables(const std::filesystem::path& folder);

/// One order's books: its CH and NUGE, and the m³ and count of its counted tickets.
struct OrderBooks {
  text::Decimal ch, ticket_m3;
  int nuge = 0, tickets = 0;
};

/// The books of the day's orders at the station's folder, by order number.
std::map<int, OrderBooks> day_books(const std::filesystem::path& station, text::Date day);

/// The orders whose books moved apart from their tickets between `before` and `after`. (The
/// remaining m³ is brought up to date when the schedule's cursor comes to the order, so it is
/// no measure here.)
std::vector<std::string> unbalanced(const std::map<int, OrderBooks>& before,
                                    const std::map<int, OrderBooks>& after);

}  // namespace monkey
