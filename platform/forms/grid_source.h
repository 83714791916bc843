// What a grid shows: rows of a table, seen through a workspace cursor, or of a result. The grid
// reads a snapshot and writes single fields back by record number, so a value lands on the row
// it was typed on even when other rows moved meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/store/result.h"
#include "platform/store/workspace.h"

namespace forms {

class Grid;

class GridSource {
 public:
  GridSource() = default;
  GridSource(const GridSource&) = delete;
  GridSource& operator=(const GridSource&) = delete;
  /// A grid still showing this source lets go of it, so a source may end before its grid.
  virtual ~GridSource();
  /// Reads the rows afresh.
  virtual void refresh() = 0;
  /// How many rows there are, and row `i` of them. The reference holds until the rows are read
  /// afresh or written; a source that reads its rows only as they are shown keeps the last few
  /// hundred asked for.
  virtual std::size_t size() const = 0;
  virtual const store::Row& row(std::size_t i) const = 0;
  /// The record number of row `i`.
  virtual store::RecNo recno(std::size_t i) const { return row(i).recno(); }
  bool empty() const { return size() == 0; }
  /// Writes `value` into field `column` of the record `recno`.
  virtual void write(store::RecNo recno, int column, const store::Value& value) = 0;
  /// Writes several fields of one record together, as one change.
  virtual void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields);
  virtual void set_deleted(store::RecNo recno, bool deleted) = 0;
  /// The structure of the rows (also when there are none).
  virtual const store::Schema& schema() const = 0;

  /// Row index of `recno`, or nothing.
  virtual std::optional<int> index_of(store::RecNo recno) const;

 protected:
  struct Found {
    int index;
    /// False where the place is kept but another row took it (a queue slot whose load left):
    /// the cell there waits to be entered afresh.
    bool same = true;
  };
  /// Where the row `was` of an earlier snapshot is in this one: by its record number, unless
  /// the rows can move between records and the source knows them by something else.
  virtual std::optional<Found> find_again(const store::Row& was) const;

 private:
  friend class Grid;
  std::vector<Grid*> grids_;  ///< the grids that show it
};

/// Every row of `source`, read.
std::vector<store::Row> rows_of(const GridSource& source);

/// A source that holds all its rows, decoded.
class HeldRows : public GridSource {
 public:
  virtual const std::vector<store::Row>& rows() const = 0;
  std::size_t size() const override { return rows().size(); }
  const store::Row& row(std::size_t i) const override { return rows().at(i); }
};

/// The visible rows of a cursor, in its order. Over a work area that holds no table it shows
/// no rows, and a write fails with the area's message.
class CursorSource : public HeldRows {
 public:
  explicit CursorSource(store::Cursor& cursor) : cursor_(&cursor) { refresh(); }
  explicit CursorSource(store::Area area) : area_(area) { refresh(); }
  void refresh() override;
  const std::vector<store::Row>& rows() const override { return rows_; }
  void write(store::RecNo recno, int column, const store::Value& value) override;
  void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) override;
  void set_deleted(store::RecNo recno, bool deleted) override;
  const store::Schema& schema() const override;
  /// The cursor shown; throws when the work area holds no table.
  store::Cursor& cursor() const { return area_ ? area_->cursor() : *cursor_; }

 private:
  bool has_table() const { return area_ ? area_->is_open() : cursor_ != nullptr; }
  store::Cursor* cursor_ = nullptr;
  std::optional<store::Area> area_;
  std::vector<store::Row> rows_;
};

/// The visible rows of a cursor in its order, kept in their table: only their record numbers are
/// held, and a row is read when it is shown, so a list of years of tickets costs a few bytes a
/// line.
class RecordSource : public GridSource {
 public:
  explicit RecordSource(store::Cursor& cursor) : cursor_(cursor) { refresh(); }
  void refresh() override;
  std::size_t size() const override { return recnos_.size(); }
  const store::Row& row(std::size_t i) const override;
  store::RecNo recno(std::size_t i) const override { return recnos_.at(i); }
  std::optional<int> index_of(store::RecNo recno) const override;
  void write(store::RecNo recno, int column, const store::Value& value) override;
  void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields) override;
  void set_deleted(store::RecNo recno, bool deleted) override;
  const store::Schema& schema() const override { return *cursor_.table().schema(); }
  store::Cursor& cursor() const { return cursor_; }

 private:
  void forget(store::RecNo recno);
  store::Cursor& cursor_;
  std::vector<store::RecNo> recnos_;
  std::vector<int> place_;  ///< row index of each record number, -1 for one not shown
  static constexpr std::size_t kept = 512;
  struct Kept {
    std::size_t index = SIZE_MAX;
    store::Row row;
  };
  mutable std::vector<Kept> kept_ = std::vector<Kept>(kept);  ///< rows read, by index modulo `kept`
};

/// The rows of a result table held in memory.
class ResultSource : public HeldRows {
 public:
  explicit ResultSource(store::Result& result) : result_(result) {}
  void refresh() override {}
  const std::vector<store::Row>& rows() const override { return result_.rows(); }
  void write(store::RecNo recno, int column, const store::Value& value) override;
  void set_deleted(store::RecNo recno, bool deleted) override;
  const store::Schema& schema() const override { return result_.schema(); }

 private:
  store::Result& result_;
};

}  // namespace forms
