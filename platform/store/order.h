// Orders of a table's rows, computed in memory from the rows themselves, so an order can never
// be stale. Keys are byte strings that sort as the order wants (text keys are CP949 bytes).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/index_file.h"
#include "platform/store/row.h"

namespace store {

using KeyFn = std::function<std::string(const Row&)>;

namespace key {
/// The field's bytes as stored: CP949 text sorts by bytes, blanks padded.
KeyFn text(std::string_view field);
/// A number or date field, encoded as index files key them, so that bytes sort as values do.
KeyFn number(std::string_view field);
KeyFn date(std::string_view field);
/// A date-time field: its day number with the time of day as the fraction, as index files key it.
KeyFn datetime(std::string_view field);
/// The key of a field as index files key its type: text by its bytes, numbers and dates by value.
KeyFn of_field(const FieldDef& field);
/// Several keys joined; each part keeps its fixed width.
KeyFn joined(std::vector<KeyFn> parts);
/// Sortable bytes of a value, for seeking in an order built with number().
std::string of_number(const text::Decimal& d);
/// The key of column `column` of `r` as of_field keys its field.
std::string of_record(const Record& r, int column);
}  // namespace key

class Table;

class Order {
 public:
  Order() = default;
  /// Orders `rows` by `key`, ties by record number; `keep` leaves rows out (deleted ones, a filter).
  Order(const std::vector<Row>& rows, const KeyFn& key, bool descending = false,
        const std::function<bool(const Row&)>& keep = {});
  /// The same over the records of `table`, read through one by one: only the keys are held.
  Order(const Table& table, const KeyFn& key, bool descending = false,
        const std::function<bool(const Row&)>& keep = {});

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  RecNo recno(std::size_t i) const { return entries_[i].recno; }
  const std::string& key(std::size_t i) const { return entries_[i].key; }
  std::vector<RecNo> recnos() const;

  /// Position of the first entry whose key begins with `prefix`, or nothing.
  std::optional<std::size_t> seek(std::string_view prefix) const;
  /// Position of the first entry at or after `prefix` (size() when none): a missed seek lands
  /// on the next higher key.
  std::size_t seek_near(std::string_view prefix) const;
  /// Position of `recno` in the order, or nothing.
  std::optional<std::size_t> position_of(RecNo recno) const;
  /// The order as the entries of an index file's tag.
  std::vector<IndexEntry> index_entries() const&;
  /// The same, taking the keys along rather than copying them.
  std::vector<IndexEntry> index_entries() &&;

 private:
  using Entry = IndexEntry;  ///< an index file's entry as it is: no copy when one is written
  void add(const Row& r, const KeyFn& key, const std::function<bool(const Row&)>& keep);
  void sort();
  std::vector<Entry> entries_;
  bool descending_ = false;
};

}  // namespace store
