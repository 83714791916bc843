// The main screen's grid of the mix designs of one slot: the slot opened in the design area and
// the grid laid out on it, the gravel columns by the field numbers of PP row 1.
#pragma once

#include <memory>

#include "platform/forms/grid.h"
#include "weighing/screens/tool_context.h"

namespace weighing {

class DesignGrid {
 public:
  DesignGrid(ToolContext& cx, forms::Grid& grid) : cx_(cx), grid_(grid) {}

  /// Opens slot `digit` in the design area (closing the one there) in code order or, with
  /// `by_designation`, in size, strength and slump order, and lays the grid out on it. A digit
  /// that is no slot, or a slot without its file, fails with the file's name.
  void show(char digit, bool by_designation);
  /// Lets go of the design area, for a screen that reopens it on another slot.
  void detach();
  /// Binds the grid again to what the design area holds now, without its layout.
  void attach();
  /// Appends an empty design row as the variant adds it and goes to the last row.
  void add_row();
  bool by_designation() const { return by_designation_; }
  void set_order(bool by_designation);

 private:
  std::vector<forms::Column> columns() const;

  ToolContext& cx_;
  forms::Grid& grid_;
  std::unique_ptr<forms::CursorSource> source_;
  bool by_designation_ = false;
};

/// Opens slot `digit` in the design area; throws a Failure naming the slot when it has no file.
store::Cursor& open_slot(ToolContext& cx, char digit);

}  // namespace weighing
