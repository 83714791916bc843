// The grids of the past-shipments viewer are laid out at run time from tables of column specs:
// each column's caption, field, mask, width, alignment and caption size, and for the whole grid
// its caption and cell font sizes. The builder sets the columns (fixed: neither resized nor moved
// by the operator) and the blue bold captions; the room of a window wider than the columns goes to
// the text columns. A column too narrow for its caption or for a value of its mask in our fonts is
// widened to show it whole, and the names give that room back: the grid is never wider than its
// layout.
#pragma once

#include <vector>

#include "platform/forms/grid.h"

namespace station {

enum class Align { left, right };

struct ColumnSpec {
  const char* caption;
  const char* field;
  const char* mask;
  int width;
  Align align;
  int caption_points = 0;  ///< 0: the layout's
};

struct GridLayout {
  std::vector<ColumnSpec> columns;
  int caption_points = 10, cell_points = 10;
};

/// Lays `grid` out from `layout`, keeping each column's handlers by its place. Returns the width
/// the columns need: the columns (each one pixel apart), the row marks, the vertical scroll bar
/// and the grid's own frame.
int build_grid(forms::Grid& grid, const GridLayout& layout, const std::vector<forms::Column>& handlers = {});

}  // namespace station
