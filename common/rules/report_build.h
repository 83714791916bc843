// What the report builders share: group keys that sort as the reports order, grouping records
// by them, the structure of result columns, and copying the carried columns of a group's first
// ticket.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/store/record.h"
#include "platform/store/result.h"

namespace common::build {

using Names = std::vector<std::string_view>;

/// Writes the key of records over `fields` that sorts as the fields do one after the other: texts
/// by their CP949 bytes without trailing blanks, numbers by value, dates by day. The columns are
/// looked up once for each structure the records come in.
class KeyWriter {
 public:
  explicit KeyWriter(Names fields) : fields_(std::move(fields)) {}
  /// Appends the key of `r` to `key`.
  void operator()(std::string& key, const store::Record& r);

 private:
  Names fields_;
  const store::Schema* schema_ = nullptr;
  std::vector<int> columns_;
};

/// The same key as a key function of rows.
store::KeyFn by(std::initializer_list<std::string_view> fields);

/// Records grouped by their key, groups in key order. Each key field's distinct stored values are
/// found by their bytes and ranked once; the records are then sorted by their ranks packed into
/// one number. Sums over the groups are best taken with `each`, which reads the records in the
/// order they lie: in a month of tickets, reaching records in key order is what costs.
class Groups {
 public:
  /// The records of `records` that `keep` accepts (by place), grouped by the key over `fields`.
  Groups(const std::vector<store::Record>& records, Names fields,
         const std::function<bool(std::size_t)>& keep = {});

  std::size_t size() const { return first_.size(); }
  /// The place of group `g`'s first record in the list.
  std::uint32_t first(std::size_t g) const { return first_[g]; }
  /// Calls `take(place, group)` for each kept record, in list order.
  template <class Take>
  void each(Take take) const {
    for (std::size_t k = 0; k < kept_.size(); ++k) take(kept_[k], group_of_[k]);
  }

 private:
  std::vector<std::uint32_t> kept_, group_of_, first_;
};

/// Views of `rows`, good while they live unchanged.
std::vector<store::Record> records_of(const std::vector<store::Row>& rows);

/// Result columns: a field as the first record's structure has it (else as `defaults`), m³ and counts.
store::FieldSpec like(std::string_view field, const store::Schema* source,
                      const std::vector<store::FieldSpec>& defaults);
template <class Rows>
store::FieldSpec like(std::string_view field, const Rows& rows,
                      const std::vector<store::FieldSpec>& defaults) {
  return like(field, rows.empty() ? nullptr : &rows.front().schema(), defaults);
}
store::FieldSpec m3(std::string name);
store::FieldSpec tally(std::string name);

/// A number column of the result and its value for each group.
struct Figure {
  int column;
  std::vector<text::Decimal> of;
};

/// Copies the named fields of each group's first ticket into a result row of its own. A field laid
/// out alike in both takes its bytes as they are, so no text is decoded and encoded again; the
/// columns are looked up once per structure of the records; the first tickets are read in the
/// order they lie and each row is built from its bytes in one step.
class Carry {
 public:
  Carry(Names fields, const store::Result& into);
  /// Adds to `into` a row for each group, in group order, with `figures` in its number columns.
  void rows(store::Result& into, const std::vector<store::Record>& records, const Groups& groups,
            const std::vector<Figure>& figures = {});

 private:
  /// Bytes copied as they are: fields laid out alike, runs of neighbours in both taken at once.
  struct Copy {
    int from, to, length;
  };
  /// How the fields of one structure reach the result: copies, and fields set by value.
  struct Plan {
    const store::Schema* from = nullptr;
    std::vector<Copy> copies;
    std::vector<std::pair<int, int>> by_value;  ///< (from column, to column)
  };
  static Plan plan_for(const Names& fields, const store::Schema& from, const store::Schema& to);
  static void copy(char* bytes, const Plan& plan, const store::Record& from);
  static void set_by_value(store::Row& row, const Plan& plan, const store::Record& from);
  const Plan& plan(const store::Schema& from);
  Carry(const Names& fields, const store::Schema& to, const std::string& blank)
      : fields_(fields), to_(to), blank_(blank) {}
  /// The rows of groups `first` to `end`, into their places after `base`.
  void make(store::Result& into, std::size_t base, const std::vector<store::Record>& records,
            const Groups& groups, const std::vector<Figure>& figures, std::size_t first, std::size_t end);
  friend void carry(store::Row& to, const store::Record& from, const Names& fields);

  Names fields_;
  const store::Schema& to_;
  std::string blank_;
  /// A group's first ticket may come from any day's file: a plan for each file's structure.
  std::vector<Plan> plans_;
  std::size_t last_ = 0;
};

/// The named fields of `from` set into `to`.
void carry(store::Row& to, const store::Record& from, const Names& fields);

/// The column of `field` in the result's rows.
int column(const store::Result& result, std::string_view field);

}  // namespace common::build
