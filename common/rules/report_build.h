// What the report builders share: group keys that sort as the reports order, the structure of
// result columns, and copying the carried columns of a group's first ticket.
#pragma once

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "platform/store/result.h"

namespace common::build {

/// A key over `fields` that sorts as the fields do one after the other: texts by their CP949
/// bytes without trailing blanks, numbers by value, dates by day.
store::KeyFn by(std::initializer_list<std::string_view> fields);

/// The rows that `keep` accepts, grouped by `key`, groups in key order and rows in their order.
template <class Keep>
std::map<std::string, std::vector<const store::Row*>> groups(const std::vector<store::Row>& rows,
                                                             const store::KeyFn& key, Keep keep) {
  std::map<std::string, std::vector<const store::Row*>> out;
  for (const auto& r : rows)
    if (keep(r)) out[key(r)].push_back(&r);
  return out;
}

/// Result columns: a field as the tickets' (or the schedule's) structure has it, m³ and counts.
store::FieldSpec like(std::string_view field, const std::vector<store::Row>& source,
                      const std::vector<store::FieldSpec>& defaults);
store::FieldSpec m3(std::string name);
store::FieldSpec tally(std::string name);

/// Copies the fields of `from` that `to` has of the same names.
using Names = std::vector<std::string_view>;
void carry(store::Row& to, const store::Row& from, const Names& fields);

}  // namespace common::build
