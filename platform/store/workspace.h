// The open tables of a program: named cursors in numbered areas. A cursor is a table with a
// current record and, optionally, an order; the workspace decides whether rows marked deleted
// are seen. Code names the area it works on: the area a program last selected is kept only to be
// told to the operator, and nothing is read or written through it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/order.h"
#include "platform/store/result.h"
#include "platform/store/table.h"

namespace store {

class Workspace;

class Cursor {
 public:
  Cursor(std::unique_ptr<Table> table, std::string alias, const Workspace& workspace);

  Table& table() { return *table_; }
  const Table& table() const { return *table_; }
  const std::string& alias() const { return alias_; }

  /// Current record number; 0 past the end.
  RecNo recno() const { return recno_; }
  bool eof() const { return recno_ == 0; }
  /// Moves to record `n` whatever the order; false (and past the end) when there is none.
  bool go(RecNo n);
  /// First and last visible record in the current order.
  void top();
  void bottom();
  /// Next and previous visible record; false when there is none (next leaves the cursor past
  /// the end, previous on the first record).
  bool next();
  bool previous();

  /// The current record as it is on disk now.
  Row row() const;
  void update(const std::function<void(Row&)>& change);
  /// Appends and makes the new record current.
  RecNo append(const std::function<void(Row&)>& fill);

  /// Orders the cursor by `key` (nothing: physical order).
  void set_order(std::optional<KeyFn> key, bool descending = false);
  /// Finds the first visible row whose key begins with `prefix`; a miss leaves the cursor on the
  /// next higher key when the workspace seeks near, past the end otherwise.
  bool seek(std::string_view prefix);
  /// The visible rows in the current order.
  std::vector<Row> rows() const;
  /// Their record numbers alone, the rows read through and not held.
  std::vector<RecNo> recnos() const;

 private:
  bool visible(const Row& r) const;
  Order current_order() const;

  std::unique_ptr<Table> table_;
  std::string alias_;
  const Workspace& workspace_;
  RecNo recno_ = 0;
  std::optional<KeyFn> key_;
  bool descending_ = false;
};

class Workspace {
 public:
  /// Rows marked deleted are left out of navigation, seeks and rows().
  bool hide_deleted = true;
  /// A seek that misses stops on the next higher key.
  bool near_seek = false;

  /// Opens `path` in `area` (closing what was there) under `alias`.
  Cursor& open(int area, const std::filesystem::path& path, std::string alias, Mode mode = Mode::shared);
  /// The cursor in `area`; throws when nothing is open there.
  Cursor& at(int area);
  const Cursor& at(int area) const { return const_cast<Workspace&>(*this).at(area); }
  bool is_open(int area) const { return cursors_.count(area) != 0; }
  void close(int area) { cursors_.erase(area); }
  void close_all() { cursors_.clear(); }

  /// The area the program works in now, as its screens select one; area 1 until one does.
  int selected() const { return selected_; }
  void select(int area) { selected_ = area; }

 private:
  std::map<int, std::unique_ptr<Cursor>> cursors_;
  int selected_ = 1;
};

/// A work area that a screen shows, which may hold no table: one that could not be opened at
/// the start of the day leaves its screens empty, and each use of it fails with its message.
struct Area {
  Workspace& workspace;
  int number;
  bool is_open() const { return workspace.is_open(number); }
  Cursor& cursor() const { return workspace.at(number); }
};

}  // namespace store
