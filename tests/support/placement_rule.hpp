#pragma once

// The placement rule as plainly as it can be read: the row, the column and the
// box scanned for every value. Only the tests use it: it is the plain rule that
// the plain search and the plain answer count are made of, and the fast ones
// are checked by those.

#include "common/grid.hpp"

namespace nuperika::testing {

inline constexpr CellPosition no_empty_cell{-1, -1};

// The first cell holding 0 in reading order, or no_empty_cell.
CellPosition find_next_cell(const Grid& grid);

// Whether value may stand at (y, x): it is not yet in the row, the column or the
// box. Only equality counts, so a cell outside 1..9 never blocks a digit; the
// cell (y, x) itself is expected to hold 0.
bool is_row(const Grid& grid, int y, int value);
bool is_column(const Grid& grid, int x, int value);
bool is_block(const Grid& grid, int y, int x, int value);
bool is_valid(const Grid& grid, int y, int x, int value);

// Whether `answer` keeps every given of `puzzle` and fills every cell so that
// each row, column and box holds 1 to 9 once: every empty cell, taken back in
// turn, lets only its own digit stand by the rule above.
bool is_answer_of(const Grid& answer, const Grid& puzzle);

}  // namespace nuperika::testing
