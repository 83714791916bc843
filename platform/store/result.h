// Result tables of typed queries: rows in memory with a structure of their own, which a report
// can show, sort and save as a DBF table.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/store/order.h"
#include "platform/store/row.h"

namespace store {

class Result {
 public:
  explicit Result(const std::vector<FieldSpec>& fields, std::string name = "result");
  /// Rows of an existing structure (a copy of a table's rows, say).
  explicit Result(std::shared_ptr<const Schema> schema);

  const Schema& schema() const { return *schema_; }
  const std::shared_ptr<const Schema>& schema_ptr() const { return schema_; }
  std::vector<Row>& rows() { return rows_; }
  const std::vector<Row>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }

  /// Appends a blank row and returns it; its record number is its place.
  Row& add();
  /// Appends `row`, taking its fields by name when its structure differs.
  Row& add(const Row& row);
  /// Appends a row of these bytes, laid out as the result's structure.
  Row& add(std::string bytes);
  /// Puts the rows in `order` (which was built over them) and renumbers them.
  void reorder(const Order& order);

  /// Writes the rows as a DBF table at `path`, replacing any file there whole. A copy that is
  /// built again from the books whenever they change need not wait for the disk (`durable`).
  void save(const std::filesystem::path& path, bool durable = true) const;

 private:
  std::shared_ptr<const Schema> schema_;
  std::vector<Row> rows_;
};

/// The rows that `keep` accepts.
template <class Pred>
std::vector<Row> where(const std::vector<Row>& rows, Pred keep) {
  std::vector<Row> out;
  for (const auto& r : rows)
    if (keep(r)) out.push_back(r);
  return out;
}

/// Sum of a number field over the rows that `keep` accepts.
template <class Pred>
text::Decimal sum(const std::vector<Row>& rows, const Field<text::Decimal>& f, Pred keep) {
  text::Decimal total;
  for (const auto& r : rows)
    if (keep(r)) total += r.get(f);
  return total;
}

template <class Pred>
int count(const std::vector<Row>& rows, Pred keep) {
  int n = 0;
  for (const auto& r : rows)
    if (keep(r)) ++n;
  return n;
}

/// The rows that `keep` accepts, grouped by `key`: groups in key order, rows in their own order
/// within a group.
template <class Pred>
std::map<std::string, std::vector<const Row*>> group_by(const std::vector<Row>& rows, const KeyFn& key,
                                                        Pred keep) {
  std::map<std::string, std::vector<const Row*>> groups;
  for (const auto& r : rows)
    if (keep(r)) groups[key(r)].push_back(&r);
  return groups;
}
inline std::map<std::string, std::vector<const Row*>> group_by(const std::vector<Row>& rows,
                                                               const KeyFn& key) {
  return group_by(rows, key, [](const Row&) { return true; });
}

}  // namespace store
