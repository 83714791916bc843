// What the report builders share: group keys that sort as the reports order, the structure of
// result columns, and copying the carried columns of a group's first ticket.
#pragma once

#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/result.h"

namespace common::build {

/// A key over `fields` that sorts as the fields do one after the other: texts by their CP949
/// bytes without trailing blanks, numbers by value, dates by day.
store::KeyFn by(std::initializer_list<std::string_view> fields);

using Group = std::pair<std::string, std::vector<const store::Row*>>;

using Keyed = std::vector<std::pair<std::string, const store::Row*>>;

/// Rows with their keys, in their order, gathered into groups in key order: each key is looked
/// up once, and only the distinct keys are sorted.
std::vector<Group> groups_of(const Keyed& keyed);

/// The rows that `keep` accepts, grouped by `key`, groups in key order and rows in their order.
template <class Keep>
std::vector<Group> groups(const std::vector<store::Row>& rows, const store::KeyFn& key, Keep keep) {
  Keyed keyed;
  keyed.reserve(rows.size());
  for (const auto& r : rows)
    if (keep(r)) keyed.emplace_back(key(r), &r);
  return groups_of(keyed);
}

/// Result columns: a field as the tickets' (or the schedule's) structure has it, m³ and counts.
store::FieldSpec like(std::string_view field, const std::vector<store::Row>& source,
                      const std::vector<store::FieldSpec>& defaults);
store::FieldSpec m3(std::string name);
store::FieldSpec tally(std::string name);

using Names = std::vector<std::string_view>;

/// Copies the named fields of a group's ticket into its result row. A field laid out alike in
/// both takes its bytes as they are, so no text is decoded and encoded again; the columns are
/// looked up once per structure of the rows. Together that is most of a large report's time.
class Carry {
 public:
  explicit Carry(Names fields) : fields_(std::move(fields)) {}
  /// Also puts `figures` (column, value) into number columns of `to`.
  void operator()(store::Row& to, const store::Row& from,
                  std::initializer_list<std::pair<int, text::Decimal>> figures = {});

 private:
  struct Step {
    int from, to;
    bool raw;
  };
  const std::vector<Step>& plan(const store::Row& to, const store::Row& from);

  Names fields_;
  const store::Schema* to_ = nullptr;
  /// A group's first ticket may come from any day's file: a plan for each file's structure.
  std::unordered_map<const store::Schema*, std::vector<Step>> plans_;
};

/// The same for a single row.
inline void carry(store::Row& to, const store::Row& from, Names fields) {
  Carry(std::move(fields))(to, from);
}

/// The column of `field` in the result's rows.
int column(const store::Result& result, std::string_view field);

}  // namespace common::build
