// Grouping records by ranked key values against the plain way: a map from each record's whole
// key to its records. Keys narrow enough to pack into one number and keys too wide for it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/rules/report_build.h"

using namespace common;

namespace {

struct Case {
  const char* name;
  int texts;   ///< text fields in the key
  int values;  ///< distinct values of each
};

TEST(Groups, GroupRecordsAsTheirWholeKeysDoWhetherOrNotTheRanksFitOneNumber) {
  for (const Case& c : {Case{"narrow", 2, 5}, Case{"wide", 12, 40}}) {
    SCOPED_TRACE(c.name);
    std::vector<store::FieldSpec> fields = {{"N", store::Type::number, 5, 1}};
    std::vector<std::string> names = {"N"};
    for (int f = 0; f < c.texts; ++f) {
      names.push_back("T" + std::to_string(f));
      fields.push_back({names.back(), store::Type::text, 6, 0});
    }
    store::Result rows(fields);
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
      store::Row& r = rows.add();
      r.set_value(0, text::Decimal::from_units(static_cast<int>(random() % 7) - 3, 1));
      // A short value and the same with a blank after it are one key; every key comes again.
      for (int f = 1; f <= c.texts; ++f)
        r.set_value(f, std::to_string((i + f) % c.values) + (random() % 2 ? " " : ""));
    }
    std::vector<std::string_view> key(names.begin(), names.end());
    std::map<std::string, std::vector<std::uint32_t>> expected;
    build::KeyWriter whole(key);
    auto keep = [](std::size_t i) { return i % 5 != 0; };
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
      std::string k;
      whole(k, rows.rows()[i].record());
      if (keep(i)) expected[k].push_back(i);
    }

    auto records = build::records_of(rows.rows());
    build::Groups groups(records, key, keep);
    std::vector<std::vector<std::uint32_t>> got(groups.size());
    groups.each(
        [&](std::size_t place, std::size_t g) { got[g].push_back(static_cast<std::uint32_t>(place)); });
    ASSERT_EQ(got.size(), expected.size());
    std::size_t g = 0;
    for (const auto& [k, places] : expected) {
      EXPECT_EQ(got[g], places) << "group " << g;
      EXPECT_EQ(groups.first(g), places.front());
      ++g;
    }
  }
}

}  // namespace
