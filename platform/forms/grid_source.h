// What a grid shows: rows of a table, seen through a workspace cursor, or of a result. The grid
// reads a snapshot and writes single fields back by record number, so a value lands on the row
// it was typed on even when other rows moved meanwhile.
#pragma once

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
  virtual const std::vector<store::Row>& rows() const = 0;
  /// Writes `value` into field `column` of the record `recno`.
  virtual void write(store::RecNo recno, int column, const store::Value& value) = 0;
  /// Writes several fields of one record together, as one change.
  virtual void write_fields(store::RecNo recno, const std::vector<std::pair<int, store::Value>>& fields);
  virtual void set_deleted(store::RecNo recno, bool deleted) = 0;
  /// The structure of the rows (also when there are none).
  virtual const store::Schema& schema() const = 0;

  /// Row index of `recno` in the snapshot, or nothing.
  std::optional<int> index_of(store::RecNo recno) const;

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

/// The visible rows of a cursor, in its order. Over a work area that holds no table it shows
/// no rows, and a write fails with the area's message.
class CursorSource : public GridSource {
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

/// The rows of a result table held in memory.
class ResultSource : public GridSource {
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
