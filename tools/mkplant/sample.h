// The invented sample plant: masters, today's orders and forty past days. All names are made
// up; the same seed gives the same plant.
#pragma once

#include <string>
#include <vector>

#include "common/model/designation.h"
#include "platform/store/row.h"
#include "platform/text/date.h"

namespace mkplant {

struct Coded {
  std::string code, name, tel, remark;
};
struct SampleMix {
  std::string code;
  model::MixParts parts;
};

struct Masters {
  std::vector<Coded> customers, sites, trucks, aggregates, cements;
  std::vector<SampleMix> mixes;
};

/// The sample masters.
Masters sample_masters();
/// The masters as rows of their tables.
std::vector<store::Row> customer_rows(const Masters& m);
std::vector<store::Row> site_rows(const Masters& m);
std::vector<store::Row> mix_rows(const Masters& m);
std::vector<store::Row> truck_rows(const Masters& m);
std::vector<store::Row> aggregate_rows(const Masters& m);
std::vector<store::Row> cement_rows(const Masters& m);

/// The rows of one day's files.
struct SampleDay {
  std::vector<store::Row> schedule, tickets, water_trips;
};
/// A past day, fully shipped, with its tickets and water trips.
SampleDay past_day(const Masters& m, text::Date day);
/// Today's orders, nothing shipped yet.
std::vector<store::Row> todays_orders(const Masters& m, text::Date today);

}  // namespace mkplant
