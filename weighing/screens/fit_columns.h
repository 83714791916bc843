// The tool's wide grids take the width of their window: every column keeps its share of the
// widths the screen gave it, so a larger window widens them all and a smaller one narrows them,
// down to a floor below which the grid scrolls sideways rather than cut its figures.
#pragma once

namespace forms {
class Grid;
}

namespace weighing {

/// Lays out `grid`'s columns to its width from now on, also after the screen sets new columns;
/// no column goes below `floor` times its own width, nor a masked one below its mask's width.
void fit_columns(forms::Grid& grid, double floor = 0.8);

}  // namespace weighing
